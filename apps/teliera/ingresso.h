#pragma once

// Where the commands take their note from: a file named on the command line, or standard input.

#include "comando.h"

#include <teliera/tipi.h>

#include <string>
#include <string_view>

namespace teliera::app {

/// The whole content of the file at `percorso`, or of standard input for "-". Raises Errore
/// naming the file and the reason when it cannot be read.
std::string LeggiTesto(std::string_view percorso);

/// The note XML read from the one optional FILE argument (absent or "-": standard input).
/// Raises ErroreUso for more arguments, Errore naming the file for anything unreadable.
GruppoPtr LeggiNotaDa(Argomenti argomenti);

} // namespace teliera::app
