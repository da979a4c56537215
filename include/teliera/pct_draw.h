#pragma once

#include <teliera/qtplatform_export.h>

#include <teliera/display_list.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QWidget>

namespace teliera {

class LblRipetizione;
class ShapeRaggruppa;

/// The persistent drawing canvas of the control: what is drawn on it stays, kept as a display
/// list, and painting replays only the exposed region. It measures in pixels and keeps a text
/// cursor (CurrentX, CurrentY) that printing moves.
class TELIERA_QTPLATFORM_EXPORT PctDraw : public QWidget {
    Q_OBJECT

public:
    /// A white canvas with black foreground, in the application font.
    explicit PctDraw(QWidget* parent = nullptr);

    /// Clears the picture to the background colour; the text cursor goes back to (0, 0).
    void Cls();

    /// Draws a line from (x1, y1) to (x2, y2) in `colour`.
    void Line(float x1, float y1, float x2, float y2, const QColor& colour);

    /// Fills the box with corners (x1, y1) and (x2, y2), both included, with `colour`.
    void Box(float x1, float y1, float x2, float y2, const QColor& colour);

    /// Fills the boxes in order, each as Box would: the way to draw many at once.
    void Boxes(std::span<const BoxOp> boxes);

    /// Prints `text` in the font and foreground colour with its top at the text cursor. The
    /// cursor is left after the text; with `lineEnd` it goes to x 0 of the next text line.
    /// Each line break inside the text starts a new line as well.
    void Print(const QString& text, bool lineEnd);

    /// Paints `image` at its natural size with its top left corner at (x, y).
    void PaintPicture(const QImage& image, float x, float y);

    /// The text cursor's x. In double precision, so that every row of a long note keeps a
    /// whole-pixel y.
    double CurrentX() const { return currentX_; }
    /// Moves the text cursor's x.
    void SetCurrentX(double x) { currentX_ = x; }
    /// The text cursor's y.
    double CurrentY() const { return currentY_; }
    /// Moves the text cursor's y.
    void SetCurrentY(double y) { currentY_ = y; }

    /// Width of `text` in the canvas's font, in pixels.
    float TextWidth(const QString& text) const;
    /// Height of one line of text in the canvas's font, in whole pixels: the step of a line end.
    float TextHeight() const { return lineHeight_; }

    /// The font that printing uses; a change applies to what is printed from then on.
    const QFont& Font() const { return font_; }
    /// Sets the font that printing uses.
    void SetFont(const QFont& font);

    /// Colour of printed text.
    QColor ForeColor() const { return foreColor_; }
    /// Sets the colour of printed text.
    void SetForeColor(const QColor& c) { foreColor_ = c; }
    /// Colour the canvas is cleared to.
    QColor BackColor() const { return backColor_; }
    /// Sets the colour the canvas is cleared to; it shows from the next Cls.
    void SetBackColor(const QColor& c) { backColor_ = c; }

    /// Inner width of the canvas.
    int ScaleWidth() const { return width(); }
    /// Inner height of the canvas.
    int ScaleHeight() const { return height(); }

    /// What has been drawn since the last Cls.
    const DisplayList& Lista() const { return lista_; }

    /// The repeat labels drawn over the picture; null for none.
    void SetEtichette(const LblRipetizione* etichette) { etichette_ = etichette; }

    /// The drag band drawn over everything else; null for none.
    void SetRiquadro(const ShapeRaggruppa* riquadro) { riquadro_ = riquadro; }

    /// Paints the part `area` of the canvas (picture, repeat labels, band) with `painter`,
    /// whose origin is the canvas's top left corner.
    void Dipingi(QPainter& painter, const QRect& area) const;

protected:
    /// Replays the operations that meet the exposed region.
    void paintEvent(QPaintEvent* event) override;

private:
    // One line of the text Print was given, at the cursor.
    void ScriviRiga(const QString& riga);
    void Sporca(const QRect& r);

    DisplayList lista_;
    const LblRipetizione* etichette_ = nullptr;
    const ShapeRaggruppa* riquadro_ = nullptr;
    QFont font_;
    float lineHeight_ = 0;
    mutable QHash<QString, float> larghezze_;
    QColor foreColor_{0, 0, 0};
    QColor backColor_{255, 255, 255};
    QColor coloreSfondo_{255, 255, 255};
    QRect sporco_;
    double currentX_ = 0;
    double currentY_ = 0;
};

} // namespace teliera
