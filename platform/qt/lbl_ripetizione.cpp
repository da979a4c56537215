/*
 * Keeps an array of text labels copied from a template at index 0, and measures, hit-tests and
 * paints them itself. Load hands out the next slot hidden; SetCaption sizes it, Move places it and
 * SetVisible lets HitTest and Dipingi see it. Both look only at loaded slots above 0, so the
 * template is never hit or drawn.
 */
#include <teliera/lbl_ripetizione.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace teliera {

LblRipetizione::LblRipetizione() : elementi_(1) {}

int LblRipetizione::Load() {
    const Etichetta& modello = elementi_.front();
    if (caricati_ == elementi_.size()) {
        // This may reallocate and leave `modello` dangling, so nothing below the branch reads it.
        elementi_.push_back(modello);
    } else {
        // An element unloaded before is loaded again in place: a redraw that loads as many
        // labels as the one before frees and allocates none of them.
        Etichetta& e = elementi_[caricati_];
        // Taken out before the assignment, which would replace its buffer with the template's.
        QString tag = std::move(e.Tag);
        e = modello;
        // An empty tag keeps its room for the next SetTag.
        if (modello.Tag.isEmpty()) {
            tag.resize(0);
            e.Tag = std::move(tag);
        }
    }
    elementi_[caricati_].Visible = false;
    ++caricati_;
    return UBound();
}

void LblRipetizione::UnloadAll() {
    // Only the count drops: the elements stay behind it for Load to reuse.
    caricati_ = 1;
}

void LblRipetizione::SetCaption(int indice, const QString& caption) {
    Etichetta& e = Elemento(indice);
    const auto [larghezza, altezza] = Misura(caption);
    e.Caption = caption;
    e.Width = larghezza;
    e.Height = altezza;
}

// Widths are cached per caption; the height depends on the font alone, and a negative one forces a
// fresh measurement.
std::pair<int32_t, int32_t> LblRipetizione::Misura(const QString& caption) {
    auto noto = larghezze_.constFind(caption);
    if (noto == larghezze_.constEnd() || altezza_ < 0) {
        const QFontMetricsF fm(font_);
        // Auto size: whole pixels that hold the whole caption.
        const auto w = static_cast<int32_t>(std::ceil(fm.horizontalAdvance(caption)));
        altezza_ = static_cast<int32_t>(std::nearbyint(fm.height()));
        if (larghezze_.size() >= 4096)
            larghezze_.clear();
        noto = larghezze_.insert(caption, w);
    }
    return {*noto, altezza_};
}

// Labels already sized keep their old Width and Height until SetCaption runs again.
void LblRipetizione::SetFont(const QFont& font) {
    font_ = font;
    larghezze_.clear();
    altezza_ = -1;
}

void LblRipetizione::Move(int indice, int32_t left, int32_t top) {
    Etichetta& e = Elemento(indice);
    e.Left = left;
    e.Top = top;
}

void LblRipetizione::SetTag(int indice, const QString& tag) {
    Elemento(indice).Tag = tag;
}

void LblRipetizione::SetTag(int indice, int32_t numero) {
    // Written into the tag's own room, which a label loaded again still has.
    char cifre[12];
    // The longest value, -2147483648, takes 11 characters; to_chars adds no terminator, so the
    // length comes from `fine`.
    const auto fine = std::to_chars(std::begin(cifre), std::end(cifre), numero).ptr;
    QString& tag = Elemento(indice).Tag;
    tag.resize(fine - cifre);
    QChar* d = tag.data();
    for (const char* c = cifre; c != fine; ++c)
        *d++ = QLatin1Char(*c);
}

void LblRipetizione::SetVisible(int indice, bool visible) {
    Elemento(indice).Visible = visible;
}

int LblRipetizione::HitTest(QPoint p) const {
    // Backwards, because Dipingi draws higher indices later and thus on top; 0 means no hit.
    for (int i = UBound(); i >= 1; --i) {
        const Etichetta& e = elementi_[static_cast<std::size_t>(i)];
        if (e.Visible && QRect(e.Left, e.Top, e.Width, e.Height).contains(p))
            return i;
    }
    return 0;
}

void LblRipetizione::Dipingi(QPainter& painter, const QRect& area) const {
    painter.save();
    painter.setFont(font_);
    painter.setPen(colore_);
    const float ascent = static_cast<float>(QFontMetricsF(font_).ascent());
    for (std::size_t i = 1; i < caricati_; ++i) {
        const Etichetta& e = elementi_[i];
        if (e.Visible && QRect(e.Left, e.Top, e.Width, e.Height).intersects(area))
            painter.drawText(QPointF(e.Left, e.Top + ascent), e.Caption);
    }
    painter.restore();
}

} // namespace teliera
