#pragma once

#include <teliera/print_export.h>

#include <teliera/piano_orditura.h>
#include <teliera/surface.h>
#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <QImage>

#include <string_view>

namespace teliera {

/// Prints the warping plan `piano` of `nota` on `Dest` for the mill floor, from the current text
/// position (its left edge `x0`), in the surface's font: the inputs and figures, the table of the
/// sections, the creel of each distinct arrangement (a swatch of each colour that `colori`
/// knows, the colour, its bobbins), and the thread list of the first section as the warper
/// follows it: each run of one colour on a line with its end numbers and a box to tick. On a
/// Printer a line that would pass the page's bottom goes to a new page under
/// StampaIntestazione(Dest, x0, Articolo, Logo); a PictureBox grows to hold every line.
TELIERA_PRINT_EXPORT void StampaPianoOrditura(Surface& Dest, float x0, std::string_view Articolo,
                                              const QImage& Logo, const Gruppo& nota,
                                              const PianoOrditura& piano,
                                              const MappaColori& colori = {});

} // namespace teliera
