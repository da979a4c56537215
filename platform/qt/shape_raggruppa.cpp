#include <teliera/colori.h>
#include <teliera/shape_raggruppa.h>

#include <QPainter>
#include <QWidget>

namespace teliera {

ShapeRaggruppa::ShapeRaggruppa(QWidget& contenitore)
    : contenitore_(contenitore), colore_(ColoreDaNumero(0xFFA080)), bordo_(colore_) {}

void ShapeRaggruppa::SetBorderColor(const QColor& colore) {
    if (colore == bordo_)
        return;
    bordo_ = colore;
    if (visibile_)
        contenitore_.update(rettangolo_);
}

void ShapeRaggruppa::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    const QRect nuovo(left, top, width, height);
    if (nuovo == rettangolo_)
        return;
    // Only the rows the band leaves and enters are painted again.
    if (visibile_)
        contenitore_.update(QRegion(rettangolo_) ^ QRegion(nuovo));
    rettangolo_ = nuovo;
}

void ShapeRaggruppa::SetVisible(bool visibile) {
    if (visibile == visibile_)
        return;
    visibile_ = visibile;
    contenitore_.update(rettangolo_);
}

void ShapeRaggruppa::Dipingi(QPainter& painter, const QRect& area) const {
    if (!visibile_ || !area.intersects(rettangolo_))
        return;
    painter.save();
    painter.setClipRect(area);
    // The border lies inside the rectangle; with the fill colour the band is one solid block.
    painter.fillRect(rettangolo_, bordo_);
    const int b = BorderWidth();
    painter.fillRect(rettangolo_.adjusted(b, b, -b, -b), colore_);
    painter.restore();
}

} // namespace teliera
