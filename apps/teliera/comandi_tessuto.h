#pragma once

// The command that draws the fabric a warp and a weft note weave into.

#include "comando.h"

namespace teliera::app {

/// teliera tessuto ORDITO [--trama TRAMA] [--armatura NOME] [--colori A=r,g,b,...] [--scala PX]
/// [--fili W] [--trame H] -o OUT.png: the preview of the fabric of warp ORDITO and weft TRAMA
/// (ORDITO again when absent) woven as NOME (tela when absent), PX pixels a thread (4), W
/// threads across and H picks along (whole repeats of each note, at least 400).
void EseguiTessuto(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
