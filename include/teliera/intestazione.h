#pragma once

#include <teliera/print_export.h>

#include <teliera/surface.h>

#include <QImage>

#include <string_view>

namespace teliera {

/// Prints the header band of an article sheet at the top of `Dest`: "Scheda articolo " and
/// `Articolo`, `Logo` at the right margin (scaled down, its shape kept, when it is taller than
/// the band), on a printer the page number five screen pixels left of the logo, and a
/// rule under the band, which runs from `x` to ScaleWidth − `x`. Leaves the text position at
/// x = 0 one text line below the rule. The surface's font is given back on every way out; a
/// failure of the surface reaches the caller. A null `Logo` draws nothing.
TELIERA_PRINT_EXPORT void StampaIntestazione(Surface& Dest, float x, std::string_view Articolo,
                                             const QImage& Logo);

} // namespace teliera
