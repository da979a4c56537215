#pragma once

#include <teliera/qtplatform_export.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class QPainter;

namespace teliera {

/// One drawing operation kept by the persistent canvas. Coordinates are canvas pixels.
struct TELIERA_QTPLATFORM_EXPORT DrawOp {
    /// What the operation draws.
    enum class Kind : uint8_t {
        Line,  ///< a line from (x1, y1) to (x2, y2), both ends drawn
        Box,   ///< a filled box with corners (x1, y1) and (x2, y2), both included
        Text,  ///< text with its top left corner at (x1, y1); (x2, y2) is its far corner
        Image, ///< a picture at its natural size, top left corner at (x1, y1)
    };

    /// What the operation draws.
    Kind kind = Kind::Line;
    /// Index into the list's fonts (Text) or pictures (Image).
    uint16_t resource = 0;
    /// Colour of a line, box or text.
    QRgb colour = 0;
    /// First point, or top left corner.
    float x1 = 0;
    /// First point, or top left corner.
    float y1 = 0;
    /// Second point, or bottom right corner.
    float x2 = 0;
    /// Second point, or bottom right corner.
    float y2 = 0;
    /// The text of a Text operation.
    QString text;

    /// The pixels the operation may touch.
    QRectF Bounds() const;
};

/// A filled box for DisplayList::AddBoxes, corners (x1, y1) and (x2, y2) both included: the
/// few fields a box needs, so that many can be handed over at once.
struct BoxOp {
    /// Top left corner.
    float x1 = 0;
    /// Top left corner.
    float y1 = 0;
    /// Bottom right corner.
    float x2 = 0;
    /// Bottom right corner.
    float y2 = 0;
    /// Colour of the box; an opaque one hides what it covers, as in AddBox.
    QRgb colour = 0;
};

/// The canvas picture as a list of operations instead of pixels: memory grows with what is drawn,
/// not with the canvas area, and painting replays only the operations that meet the region asked.
///
/// Operations are indexed by horizontal strips and bands; tall ones (grid columns, long brackets)
/// stand in a short list of their own that every replay checks.
class TELIERA_QTPLATFORM_EXPORT DisplayList {
public:
    /// Forgets every operation (the canvas was cleared).
    void Clear();

    /// Appends an operation; a Text op uses `font`, an Image op `image`.
    void Add(DrawOp op);

    /// Appends a text operation drawn in `font`.
    void AddText(DrawOp op, const QFont& font);

    /// Appends a picture operation.
    void AddImage(DrawOp op, const QImage& image);

    /// Appends an opaque filled box and drops earlier operations it hides completely (a picture
    /// counts as hidden when its painted pixels are), so that marks painted and erased again and
    /// again do not pile up.
    void AddBox(DrawOp op);

    /// Appends the boxes in order, each as AddBox would (an opaque one hides what it covers,
    /// earlier boxes of the same call included), with less work per box than AddBox.
    void AddBoxes(std::span<const BoxOp> boxes);

    /// The operations in drawing order.
    std::vector<DrawOp> Operations() const;

    /// Number of operations kept.
    std::size_t Size() const { return ops_.size() - dead_; }

    /// Bytes held by the list, its index and its texts (an estimate for memory checks).
    std::size_t MemoryUsage() const;

    /// The font of a Text operation.
    const QFont& Font(const DrawOp& op) const { return fonts_.at(op.resource); }

    /// The picture of an Image operation.
    const QImage& Image(const DrawOp& op) const { return images_.at(op.resource); }

    /// Paints, in order, the operations that meet `area`.
    void Replay(QPainter& painter, const QRect& area) const;

private:
    static constexpr int BandHeight = 256;
    static constexpr int TallBands = 4;
    // Small operations are indexed by the strip their top lies in: painting and a small opaque
    // box look only at the few strips they span, whatever the list holds.
    static constexpr int StripHeight = 16;
    static constexpr float SmallHeight = 64;
    // The strips grow with the list, never far past it: an operation far below stays out.
    static constexpr std::size_t MinStrips = 1 << 20;

    // The stored form: texts apart, so that the many lines of a grid stay small.
    struct Record {
        float x1, y1, x2, y2;
        QRgb colour;
        uint32_t text;
        uint16_t resource;
        DrawOp::Kind kind;
        QRectF Bounds() const;
    };

    DrawOp Op(const Record& r) const;
    void Append(float x1, float y1, float x2, float y2, QRgb colour, uint32_t text,
                uint16_t resource, DrawOp::Kind kind);
    void AppendBox(const BoxOp& box, uint16_t resource);
    bool InsideLastBox(const QRectF& box) const;
    void HideUnder(const QRectF& box);
    void Index(uint32_t i);
    QRectF Covered(const Record& r) const;
    template <typename F> void Candidates(const QRectF& area, F&& visit) const;
    template <typename F> void SmallCandidates(const QRectF& box, F&& visit) const;
    void Compact();

    std::vector<Record> ops_;
    std::vector<QString> texts_;
    std::unordered_map<const void*, uint32_t> textIndex_;
    std::vector<bool> live_;
    std::size_t dead_ = 0;
    std::vector<std::vector<uint32_t>> bands_;
    std::vector<uint32_t> tall_;
    // Per strip, its last entry in stripEntries_; each entry links to the one added before it.
    // One growing pool instead of a vector per strip: an operation indexed is one write at its
    // end, and clearing forgets the heads alone.
    struct StripEntry {
        uint32_t op;
        uint32_t next;
        // The operation's top, so that a box passes over what starts above or below it without
        // reading the operation; no number for a picture, whose covered part starts elsewhere.
        float top;
    };
    static constexpr uint32_t NoEntry = UINT32_MAX;
    std::vector<uint32_t> stripHeads_;
    // Per strip, a bit for each of its pixel rows that an entry's top lies on, and OutsideRows
    // for an entry whose top is none of them: a box passes over a strip where nothing starts
    // within it without walking the strip.
    static constexpr uint32_t OutsideRows = 1u << StripHeight;
    std::vector<uint32_t> stripRows_;
    std::vector<StripEntry> stripEntries_;
    // Pictures not in the strips: a small box may still hide their painted part.
    std::vector<uint32_t> largeImages_;
    // The first strip that a small operation kept out of the strips would stand in: a box that
    // reaches it looks at every candidate instead.
    std::size_t keptOut_ = SIZE_MAX;
    std::vector<QFont> fonts_;
    std::vector<QImage> images_;
    // Per picture, the part that holds painted pixels, relative to its top left corner.
    std::vector<QRectF> dipinte_;
};

} // namespace teliera
