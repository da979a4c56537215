#include "riempi.h"

#include <teliera/display_list.h>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace teliera {

namespace {

// The pixels of `image` that are not fully transparent; empty for none.
QRectF Dipinte(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    return right < 0 ? QRectF() : QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

inline QRectF Limiti(float x1, float y1, float x2, float y2) {
    const float left = std::min(x1, x2), right = std::max(x1, x2);
    const float top = std::min(y1, y2), bottom = std::max(y1, y2);
    // Lines and boxes include their far point: one pixel more each way.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

// The strip a height lies in: above the canvas, and what is no number, in the first; far below
// it, past every strip.
std::size_t Striscia(double y, int altezza) {
    return y > 0 ? static_cast<std::size_t>(std::min(y / altezza, 4e9)) : 0;
}

// The bits of a strip's pixel rows that a top from `top` to just before `bottom` may lie on,
// rows counted from the strip's first, `base`; none for no number.
inline uint32_t Righe(double top, double bottom, double base, int altezza) {
    const double da = top - base, a = bottom - base;
    if (!(a > 0 && da < altezza))
        return 0;
    const unsigned primo = da > 0 ? static_cast<unsigned>(da) : 0;
    const auto intero = static_cast<unsigned>(std::min(a, double(altezza)));
    const unsigned fine = intero + (a > intero && intero < unsigned(altezza) ? 1 : 0);
    return ((1u << fine) - 1) & ~((1u << primo) - 1);
}

// The bit of the strip's pixel row that `top` lies on; none for a top outside it or no number.
inline uint32_t Riga(double top, double base, int altezza) {
    const double riga = top - base;
    return riga >= 0 && riga < altezza ? 1u << static_cast<unsigned>(riga) : 0;
}

} // namespace

QRectF DrawOp::Bounds() const {
    return Limiti(x1, y1, x2, y2);
}

inline QRectF DisplayList::Record::Bounds() const {
    return Limiti(x1, y1, x2, y2);
}

DrawOp DisplayList::Op(const Record& r) const {
    DrawOp op;
    op.kind = r.kind;
    op.resource = r.resource;
    op.colour = r.colour;
    op.x1 = r.x1;
    op.y1 = r.y1;
    op.x2 = r.x2;
    op.y2 = r.y2;
    // Records of other kinds carry text 0, which may not exist in texts_.
    if (r.kind == DrawOp::Kind::Text)
        op.text = texts_[r.text];
    return op;
}

void DisplayList::Clear() {
    ops_.clear();
    texts_.clear();
    textIndex_.clear();
    live_.clear();
    dead_ = 0;
    // The next redraw fills about as many bands again: keep their room.
    for (auto& band : bands_)
        band.clear();
    stripHeads_.clear();
    stripRows_.clear();
    stripEntries_.clear();
    tall_.clear();
    largeImages_.clear();
    keptOut_ = SIZE_MAX;
    fonts_.clear();
    images_.clear();
    dipinte_.clear();
}

void DisplayList::Append(float x1, float y1, float x2, float y2, QRgb colour, uint32_t text,
                         uint16_t resource, DrawOp::Kind kind) {
    // Field by field into its place: a record built beside it and copied whole would wait for
    // the stores it was built with.
    Record& r = ops_.emplace_back();
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.colour = colour;
    r.text = text;
    r.resource = resource;
    r.kind = kind;
    live_.push_back(true);
    Index(static_cast<uint32_t>(ops_.size() - 1));
}

void DisplayList::Add(DrawOp op) {
    uint32_t text = 0;
    if (op.kind == DrawOp::Kind::Text) {
        // A label printed on many rows is one shared text: keep it once. The list holds each
        // text it keys by, so no other text can take that address meanwhile.
        auto [it, nuovo] =
            textIndex_.try_emplace(op.text.constData(), static_cast<uint32_t>(texts_.size()));
        if (nuovo)
            texts_.push_back(std::move(op.text));
        text = it->second;
    }
    Append(op.x1, op.y1, op.x2, op.y2, op.colour, text, op.resource, op.kind);
}

// The caller's coordinates are kept as they are, and Candidates relies on them: x2 and y2 must
// cover the drawn text, or it is left out of a redraw that touches the rest.
void DisplayList::AddText(DrawOp op, const QFont& font) {
    if (fonts_.empty() || fonts_.back() != font) {
        auto same = std::find(fonts_.begin(), fonts_.end(), font);
        if (same == fonts_.end())
            same = fonts_.insert(fonts_.end(), font);
        op.resource = static_cast<uint16_t>(same - fonts_.begin());
    } else {
        op.resource = static_cast<uint16_t>(fonts_.size() - 1);
    }
    op.kind = DrawOp::Kind::Text;
    Add(std::move(op));
}

void DisplayList::AddImage(DrawOp op, const QImage& image) {
    // Copies that share pixels have the same cacheKey, so an image used many times is stored and
    // scanned by Dipinte once. images_ and dipinte_ grow together and share one numbering.
    auto same = std::find_if(images_.begin(), images_.end(),
                             [&](const QImage& i) { return i.cacheKey() == image.cacheKey(); });
    if (same == images_.end()) {
        same = images_.insert(images_.end(), image);
        dipinte_.push_back(Dipinte(image));
    }
    op.resource = static_cast<uint16_t>(same - images_.begin());
    op.kind = DrawOp::Kind::Image;
    // The far point is included: 4 pixels wide from x1 = 10 gives x2 = 13, and Bounds 10 to 14.
    op.x2 = op.x1 + static_cast<float>(image.width()) - 1;
    op.y2 = op.y1 + static_cast<float>(image.height()) - 1;
    Add(std::move(op));
}

QRectF DisplayList::Covered(const Record& r) const {
    return r.kind == DrawOp::Kind::Image ? dipinte_[r.resource].translated(r.x1, r.y1) : r.Bounds();
}

void DisplayList::AddBox(DrawOp op) {
    AppendBox(BoxOp{op.x1, op.y1, op.x2, op.y2, op.colour}, op.resource);
}

void DisplayList::AddBoxes(std::span<const BoxOp> boxes) {
    for (const BoxOp& box : boxes)
        AppendBox(box, 0);
}

void DisplayList::AppendBox(const BoxOp& box, uint16_t resource) {
    const bool opaco = qAlpha(box.colour) == 255;
    if (opaco) {
        const QRectF limiti = Limiti(box.x1, box.y1, box.x2, box.y2);
        if (!InsideLastBox(limiti))
            HideUnder(limiti);
    }
    Append(box.x1, box.y1, box.x2, box.y2, box.colour, 0, resource, DrawOp::Kind::Box);
    if (opaco && dead_ > 64 && dead_ * 2 > ops_.size())
        Compact();
}

// Inside the opaque box just added and not the same: whatever the new box could hide, that one
// hid already (a swatch's colour inside its outline).
bool DisplayList::InsideLastBox(const QRectF& box) const {
    if (ops_.empty() || ops_.back().kind != DrawOp::Kind::Box || qAlpha(ops_.back().colour) != 255)
        return false;
    const QRectF u = ops_.back().Bounds();
    const bool contiene = u.left() < u.right() && u.top() < u.bottom() && u.left() <= box.left() &&
                          u.top() <= box.top() && box.right() <= u.right() &&
                          box.bottom() <= u.bottom();
    return contiene && (u.left() < box.left() || u.top() < box.top() || box.right() < u.right() ||
                        box.bottom() < u.bottom());
}

void DisplayList::HideUnder(const QRectF& box) {
    // Each candidate is visited once, and only while it is live.
    const auto nascosta = [&](uint32_t i) {
        const Record& r = ops_[i];
        // Most candidates start above, left, below or right of the box: tell them by their
        // corner alone. A covered part is never empty, so one starting on the far edge is out.
        if (r.kind != DrawOp::Kind::Image) {
            const double top = std::min(r.y1, r.y2), left = std::min(r.x1, r.x2);
            if (top < box.top() || left < box.left() || top >= box.bottom() || left >= box.right())
                return;
        }
        if (box.contains(Covered(r))) {
            live_[i] = false;
            ++dead_;
        }
    };
    if (box.height() <= SmallHeight && Striscia(box.bottom(), StripHeight) < keptOut_)
        SmallCandidates(box, nascosta);
    else
        Candidates(box, nascosta);
}

std::vector<DrawOp> DisplayList::Operations() const {
    std::vector<DrawOp> out;
    out.reserve(Size());
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (live_[i])
            out.push_back(Op(ops_[i]));
    return out;
}

std::size_t DisplayList::MemoryUsage() const {
    std::size_t bytes = ops_.capacity() * sizeof(Record) + texts_.capacity() * sizeof(QString) +
                        live_.capacity() / 8 +
                        (tall_.capacity() + largeImages_.capacity()) * sizeof(uint32_t) +
                        bands_.capacity() * sizeof(std::vector<uint32_t>) +
                        (stripHeads_.capacity() + stripRows_.capacity()) * sizeof(uint32_t) +
                        stripEntries_.capacity() * sizeof(StripEntry);
    for (const auto& b : bands_)
        bytes += b.capacity() * sizeof(uint32_t);
    bytes += textIndex_.size() * (sizeof(void*) + sizeof(uint32_t) + 16);
    for (const QString& t : texts_)
        bytes += 16 + static_cast<std::size_t>(t.capacity()) * sizeof(QChar);
    for (const QImage& i : images_)
        bytes += static_cast<std::size_t>(i.sizeInBytes());
    return bytes;
}

void DisplayList::Index(uint32_t i) {
    const Record& r = ops_[i];
    const bool picture = r.kind == DrawOp::Kind::Image;
    const QRectF b = r.Bounds();
    if (b.height() <= SmallHeight) {
        // By the top of what it covers, which for a picture may lie below its own top.
        const std::size_t strip = Striscia(picture ? Covered(r).top() : b.top(), StripHeight);
        if (strip < std::max(MinStrips, 4 * ops_.size())) {
            if (strip >= stripHeads_.size()) {
                stripHeads_.resize(strip + 1, NoEntry);
                stripRows_.resize(strip + 1, 0);
            }
            const float top =
                picture ? std::numeric_limits<float>::quiet_NaN() : std::min(r.y1, r.y2);
            stripEntries_.push_back(StripEntry{i, stripHeads_[strip], top});
            stripHeads_[strip] = static_cast<uint32_t>(stripEntries_.size() - 1);
            const uint32_t riga = Riga(top, double(strip) * StripHeight, StripHeight);
            stripRows_[strip] |= riga != 0 ? riga : OutsideRows;
            return;
        }
        keptOut_ = std::min(keptOut_, strip);
    }
    if (picture)
        largeImages_.push_back(i);
    const int first = std::max(0, static_cast<int>(std::floor(b.top() / BandHeight)));
    const int last = std::max(0, static_cast<int>(std::floor(b.bottom() / BandHeight)));
    if (last - first >= TallBands) {
        tall_.push_back(i);
        return;
    }
    if (static_cast<std::size_t>(last) >= bands_.size())
        bands_.resize(static_cast<std::size_t>(last) + 1);
    for (int band = first; band <= last; ++band)
        bands_[static_cast<std::size_t>(band)].push_back(i);
}

template <typename F> void DisplayList::Candidates(const QRectF& area, F&& visit) const {
    std::vector<uint32_t> found;
    // A small operation that meets the area has its top at most SmallHeight above it, and the top
    // it is indexed by at most SmallHeight below that.
    const std::size_t lastStrip =
        std::min(Striscia(area.bottom() + SmallHeight, StripHeight) + 1, stripHeads_.size());
    for (std::size_t strip = Striscia(area.top() - SmallHeight, StripHeight); strip < lastStrip;
         ++strip)
        for (uint32_t e = stripHeads_[strip]; e != NoEntry; e = stripEntries_[e].next)
            if (const uint32_t i = stripEntries_[e].op;
                live_[i] && ops_[i].Bounds().intersects(area))
                found.push_back(i);
    const int first = std::max(0, static_cast<int>(std::floor(area.top() / BandHeight)));
    const int last = std::max(0, static_cast<int>(std::floor(area.bottom() / BandHeight)));
    for (int band = first; band <= last && static_cast<std::size_t>(band) < bands_.size(); ++band)
        for (uint32_t i : bands_[static_cast<std::size_t>(band)])
            if (live_[i] && ops_[i].Bounds().intersects(area))
                found.push_back(i);
    for (uint32_t i : tall_)
        if (live_[i] && ops_[i].Bounds().intersects(area))
            found.push_back(i);
    // An operation in two bands is found twice; drawing order is the order of addition.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (uint32_t i : found)
        visit(i);
}

// The operations that a box no taller than SmallHeight may hide: the small ones whose covered
// part begins in the strips the box spans, and not above or below the box, and the larger
// pictures, whose painted part may be small. The order does not matter.
template <typename F> void DisplayList::SmallCandidates(const QRectF& box, F&& visit) const {
    const std::size_t last = std::min(Striscia(box.bottom(), StripHeight) + 1, stripHeads_.size());
    for (std::size_t strip = Striscia(box.top(), StripHeight); strip < last; ++strip) {
        const double base = double(strip) * StripHeight;
        if ((stripRows_[strip] &
             (Righe(box.top(), box.bottom(), base, StripHeight) | OutsideRows)) == 0)
            continue;
        for (uint32_t e = stripHeads_[strip]; e != NoEntry; e = stripEntries_[e].next) {
            const StripEntry& entry = stripEntries_[e];
            if (entry.top < box.top() || entry.top >= box.bottom())
                continue;
            if (live_[entry.op])
                visit(entry.op);
        }
    }
    for (uint32_t i : largeImages_)
        if (live_[i])
            visit(i);
}

void DisplayList::Compact() {
    std::vector<Record> kept;
    kept.reserve(Size());
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (live_[i])
            kept.push_back(ops_[i]);
    ops_ = std::move(kept);
    live_.assign(ops_.size(), true);
    dead_ = 0;
    bands_.clear();
    tall_.clear();
    stripHeads_.clear();
    stripRows_.clear();
    stripEntries_.clear();
    largeImages_.clear();
    keptOut_ = SIZE_MAX;
    for (uint32_t i = 0; i < ops_.size(); ++i)
        Index(i);
}

namespace {

// Qt's raster engine hands a fill of more than about a hundred scan lines to its thread pool,
// which costs more than the drawing of one line many times over: a line along an axis, on whole
// pixels and opaque, is filled as the rectangle of the pixels it covers, both ends included,
// where the area shows it, in the pieces Riempi keeps below that size.
bool Intero(float v) {
    return std::floor(v) == v;
}

// Returns false when the caller must draw the line itself; true also when no part of it falls in
// the area.
bool DisegnaLineaDiritta(QPainter& painter, float x1, float y1, float x2, float y2, QRgb colour,
                         const QRect& area) {
    if (qAlpha(colour) != 255 || (x1 != x2 && y1 != y2) || !Intero(x1) || !Intero(y1) ||
        !Intero(x2) || !Intero(y2))
        return false;
    // Cut to the area in floating point first: far-off ends need not fit an int.
    const bool orizzontale = y1 == y2;
    const float fisso = orizzontale ? y1 : x1;
    const auto [primo, ultimo] =
        orizzontale ? std::pair{area.left(), area.right()} : std::pair{area.top(), area.bottom()};
    if (fisso < static_cast<float>(orizzontale ? area.top() : area.left()) ||
        fisso > static_cast<float>(orizzontale ? area.bottom() : area.right()))
        return true;
    const float da =
        std::max(std::min(orizzontale ? x1 : y1, orizzontale ? x2 : y2), static_cast<float>(primo));
    const float a = std::min(std::max(orizzontale ? x1 : y1, orizzontale ? x2 : y2),
                             static_cast<float>(ultimo));
    const int f = static_cast<int>(fisso);
    const int k = static_cast<int>(da);
    // Both ends count: from x 5 to 2 in an area 0 to 99, k is 2 and n is 5 - 2 + 1 = 4. A line
    // past either end of the area gives n below 1 and is not drawn.
    const int n = static_cast<int>(a) - k + 1;
    if (n > 0)
        Riempi(painter, orizzontale ? QRect(k, f, n, 1) : QRect(f, k, 1, n),
               QColor::fromRgba(colour));
    return true;
}

} // namespace

void DisplayList::Replay(QPainter& painter, const QRect& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(area);
    Candidates(QRectF(area), [&](uint32_t i) {
        const Record& op = ops_[i];
        switch (op.kind) {
        case DrawOp::Kind::Line:
            if (DisegnaLineaDiritta(painter, op.x1, op.y1, op.x2, op.y2, op.colour, area))
                break;
            // A pen of width 0 is one pixel wide whatever the painter's scale.
            painter.setPen(QPen(QColor::fromRgba(op.colour), 0));
            painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            break;
        case DrawOp::Kind::Box:
            painter.fillRect(op.Bounds(), QColor::fromRgba(op.colour));
            break;
        case DrawOp::Kind::Text: {
            const QFont& font = fonts_[op.resource];
            painter.setFont(font);
            painter.setPen(QColor::fromRgba(op.colour));
            // Text is placed by its top; Qt draws at the baseline.
            painter.drawText(QPointF(op.x1, op.y1 + QFontMetricsF(font).ascent()), texts_[op.text]);
            break;
        }
        case DrawOp::Kind::Image:
            painter.drawImage(QPointF(op.x1, op.y1), images_[op.resource]);
            break;
        }
    });
    painter.restore();
}

} // namespace teliera
