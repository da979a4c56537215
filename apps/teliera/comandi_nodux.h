#pragma once

// The commands that read NODUX or an expansion, and the one that counts threads per colour.

#include "comando.h"

namespace teliera::app {

/// teliera leggi-nodux [FILE]: the NODUX text of FILE read as a note, written as XML.
void EseguiLeggiNodux(Argomenti argomenti, std::string& uscita);

/// teliera totali [FILE]: for each colour of the note, the colour, a tab and its threads, one
/// line each; then "Totale", a tab and the sum: the note's threads (not the characters of its
/// expansion, for a colour of more than one character).
void EseguiTotali(Argomenti argomenti, std::string& uscita);

/// teliera comprimi [FILE] [--xml]: the expansion in FILE (blanks and line ends ignored) as a
/// compressed note, in NODUX or with --xml as XML.
void EseguiComprimi(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
