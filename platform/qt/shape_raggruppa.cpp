#include <teliera/colori.h>
#include <teliera/shape_raggruppa.h>

#include <QPainter>
#include <QWidget>

namespace teliera {

ShapeRaggruppa::ShapeRaggruppa(QWidget& contenitore)
    : contenitore_(contenitore), colore_(ColoreDaNumero(0xFFA080)) {}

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
    // Fill and border share one colour: the band is one solid rectangle.
    if (visibile_ && area.intersects(rettangolo_))
        painter.fillRect(rettangolo_ & area, colore_);
}

} // namespace teliera
