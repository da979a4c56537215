#pragma once

#include <teliera/surface.h>

#include <QImage>

#include <string_view>

namespace teliera {

/// Starts a new page on `printer` (the surface `Dest`), headed by StampaIntestazione(Dest, x0,
/// Articolo, Logo), and returns the top of its first line of height `h`. Raises Errore when the
/// page cannot be started or the header leaves no room for one line.
float NuovaPaginaStampa(Printer& printer, Surface& Dest, float x0, std::string_view Articolo,
                        const QImage& Logo, float h);

} // namespace teliera
