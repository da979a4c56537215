#pragma once

// The commands that exchange a warp or weft colour order with WIF files.

#include "comando.h"

namespace teliera::app {

/// teliera wif-nota FILE.wif [--trama] [--lettere A=r,g,b,...]: the warp (or weft) colour order
/// of the WIF file as a note in XML on standard output, and the colour of each of its letters on
/// standard error as comment lines "# A=r,g,b".
void EseguiWifNota(Argomenti argomenti, std::string& uscita);

/// teliera nota-wif [FILE] [--trama] [--colori A=r,g,b,...] -o OUT.wif: the expansion of the
/// note as the warp (or weft) of a WIF file; "-o -" writes it on standard output.
void EseguiNotaWif(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
