#pragma once

// The command that prints a note to a PDF file.

#include "comando.h"

namespace teliera::app {

/// teliera stampa [FILE] -o OUT.pdf [--articolo TEXT] [--logo IMAGE] [--anteprima OUT.png]:
/// the article header on the first page, the note under it across as many pages as it needs;
/// with --anteprima also the picture box preview as a PNG. Prints nothing on standard output.
void EseguiStampa(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
