#pragma once

// The command that checks a note for what its reading would pass over.

#include "comando.h"

namespace teliera::app {

/// teliera valida [FILE]: reads the note as nodux does, then lists each element and attribute
/// that the reading skips, one a line as FILE:LINE:COLUMN: what; exit status 1 when there is
/// any.
void EseguiValida(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
