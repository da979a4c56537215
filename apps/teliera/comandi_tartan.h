#pragma once

// The commands that read and write tartan threadcounts.

#include "comando.h"

namespace teliera::app {

/// teliera tartan-nota TEXT|FILE [--pivot intero|mezzo] [--trama] [--lettere LG=H,...]: the warp
/// (or weft) of the threadcount as a note in XML on standard output, and the letter of each code
/// on standard error as comment lines "# LG=H". The argument is a file when one is there by that
/// name ("-" for standard input), else the threadcount itself.
void EseguiTartanNota(Argomenti argomenti, std::string& uscita);

/// teliera nota-tartan [FILE]: the expansion of the note as a threadcount.
void EseguiNotaTartan(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
