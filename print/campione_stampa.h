#pragma once

#include <teliera/surface.h>
#include <teliera/wif.h>

#include <string>

namespace teliera {

/// Prints the swatch of `lettera`'s colour in `colori` in the square of side `lato` whose top
/// left corner is (x, y): a square a little smaller, centred, with a thin grey outline. Nothing
/// for a letter without a colour.
void StampaCampione(Surface& Dest, const MappaColori& colori, const std::string& lettera, float x,
                    float y, float lato);

} // namespace teliera
