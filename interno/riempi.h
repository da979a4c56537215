#pragma once

// Shared by the libraries only, never installed: no host has a use for it.

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace teliera {

/// Fills `area` with `colore` in pieces of at most 64 scan lines: Qt's raster engine hands a
/// taller fill to its thread pool, which costs more than the fill of a narrow strip, such as
/// the one a scroll step uncovers or the surface under a scroll bar.
inline void Riempi(QPainter& painter, const QRect& area, const QColor& colore) {
    constexpr int Pezzo = 64;
    for (int y = area.top(); y <= area.bottom(); y += Pezzo)
        painter.fillRect(
            QRect(area.left(), y, area.width(), std::min(Pezzo, area.bottom() - y + 1)), colore);
}

} // namespace teliera
