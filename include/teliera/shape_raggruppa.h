#pragma once

#include <teliera/qtplatform_export.h>

#include <QColor>
#include <QRect>

#include <cstdint>

class QPainter;
class QWidget;

namespace teliera {

/// The drag band: a filled rectangle that its canvas draws over everything else, a record
/// instead of a widget so that it moves with the canvas and costs one repaint of the rows it
/// leaves and enters.
class TELIERA_QTPLATFORM_EXPORT ShapeRaggruppa {
public:
    /// A hidden band on `contenitore`, which paints it and is told what to repaint.
    explicit ShapeRaggruppa(QWidget& contenitore);

    /// Width of the border, in pixels.
    int32_t BorderWidth() const { return 3; }
    /// Colour of the fill and of the border (0xFFA080).
    QColor FillColor() const { return colore_; }
    /// Colour of the border; the fill colour unless set otherwise.
    QColor BorderColor() const { return bordo_; }
    /// Sets the colour of the border.
    void SetBorderColor(const QColor& colore);

    /// Left edge, canvas pixels.
    int32_t Left() const { return rettangolo_.left(); }
    /// Top edge, canvas pixels.
    int32_t Top() const { return rettangolo_.top(); }
    /// Width, pixels.
    int32_t Width() const { return rettangolo_.width(); }
    /// Height, pixels.
    int32_t Height() const { return rettangolo_.height(); }
    /// Whether the band shows (its own flag).
    bool Visible() const { return visibile_; }

    /// Places the band.
    void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    /// Shows or hides the band.
    void SetVisible(bool visibile);

    /// Draws the band where it meets `area`, when it shows.
    void Dipingi(QPainter& painter, const QRect& area) const;

private:
    QWidget& contenitore_;
    QColor colore_;
    QColor bordo_;
    QRect rettangolo_;
    bool visibile_ = false;
};

} // namespace teliera
