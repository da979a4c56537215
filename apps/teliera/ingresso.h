#pragma once

// Where the commands take their note from: a file named on the command line, or standard input.

#include "comando.h"

#include <teliera/gruppo.h>

#include <functional>
#include <string>
#include <string_view>

namespace teliera::app {

/// How messages name the input at `percorso`: "stdin" for "-".
std::string NomeIngresso(std::string_view percorso);

/// The name, as NomeIngresso gives it, of the input read last; empty before any. main names it
/// when a command fails by an exception that does not name its file itself.
std::string& IngressoLetto();

/// The whole content of the file at `percorso`, or of standard input for "-". Raises Errore
/// naming the file and the reason when it cannot be read, or when it is larger than a note can
/// be (Gruppo::LimiteSviluppo bytes) or does not end.
std::string LeggiTesto(std::string_view percorso);

/// The path of the one optional FILE argument, "-" (standard input) when absent. Raises
/// ErroreUso for more arguments.
std::string_view PercorsoUnico(Argomenti argomenti);

/// The note XML `testo`, read from `percorso`, which stays in memory till the program ends.
/// Raises Errore with the name of the file in front when it does not read.
GruppoPtr LeggiNotaDaTesto(std::string_view percorso, const std::string& testo);

/// The note XML of the one optional FILE argument (absent or "-": standard input), which stays
/// in memory till the program ends. Raises ErroreUso for more arguments, and Errore with the
/// name of the file in front when it does not read.
GruppoPtr LeggiNotaDa(Argomenti argomenti);

/// Reads the note XML from the one optional FILE argument (absent or "-": standard input) and
/// hands the note to `usa`. Raises ErroreUso for more arguments; any Errore of the reading or
/// of `usa` comes back with the name of the file in front.
void ConNota(Argomenti argomenti, const std::function<void(const Gruppo& nota)>& usa);

} // namespace teliera::app
