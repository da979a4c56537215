#pragma once

#include <teliera/qtplatform_export.h>

#include <teliera/tessuto.h>
#include <teliera/wif.h>

#include <QColor>
#include <QImage>

#include <cstdint>

namespace teliera {

/// The most pixels a fabric picture may hold (a 256 MiB image).
inline constexpr int64_t LimitePixelTessuto = 64ll * 1024 * 1024;

/// The widest a thread may be drawn, in pixels.
inline constexpr int ScalaMassimaTessuto = 64;

/// From this width on a thread is shaded, not flat.
inline constexpr int ScalaOmbreggiata = 4;

/// The colour a fabric picture gives `lettera`: the one `colori` holds, else the letter's
/// standard colour of the WIF exchange (ColoreStandard).
TELIERA_QTPLATFORM_EXPORT QColor ColoreLettera(const MappaColori& colori,
                                               const std::string& lettera);

/// The largest scale up to `scala` at which a picture of `fili` x `trame` threads stays within
/// LimitePixelTessuto; 1 when even that passes it.
TELIERA_QTPLATFORM_EXPORT int ScalaCheEntra(std::size_t fili, std::size_t trame, int scala);

/// The picture of `tessuto`: each warp thread a column and each pick a row `scala` pixels wide,
/// a crossing in the warp's colour where the weave lifts the warp and in the weft's elsewhere.
/// From ScalaOmbreggiata pixels on, each thread is shaded across its width, darker towards its
/// edges, so that the interlacing shows; narrower threads are flat colour. Raises Errore for a
/// scala outside 1..ScalaMassimaTessuto and for a picture of more than LimitePixelTessuto.
TELIERA_QTPLATFORM_EXPORT QImage DisegnaTessuto(const Tessuto& tessuto, const MappaColori& colori,
                                                int scala);

} // namespace teliera
