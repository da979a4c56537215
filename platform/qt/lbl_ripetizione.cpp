#include <teliera/lbl_ripetizione.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace teliera {

LblRipetizione::LblRipetizione() : elementi_(1) {}

int LblRipetizione::Load() {
    Etichetta e = elementi_.front();
    e.Visible = false;
    elementi_.push_back(std::move(e));
    return UBound();
}

void LblRipetizione::UnloadAll() {
    elementi_.resize(1);
}

void LblRipetizione::SetCaption(int indice, const QString& caption) {
    Etichetta& e = Elemento(indice);
    e.Caption = caption;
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
    e.Width = *noto;
    e.Height = altezza_;
}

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

void LblRipetizione::SetVisible(int indice, bool visible) {
    Elemento(indice).Visible = visible;
}

int LblRipetizione::HitTest(QPoint p) const {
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
    for (std::size_t i = 1; i < elementi_.size(); ++i) {
        const Etichetta& e = elementi_[i];
        if (e.Visible && QRect(e.Left, e.Top, e.Width, e.Height).intersects(area))
            painter.drawText(QPointF(e.Left, e.Top + ascent), e.Caption);
    }
    painter.restore();
}

} // namespace teliera
