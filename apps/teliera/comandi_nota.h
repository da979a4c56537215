#pragma once

// The commands that read one note and print one of its text forms.

#include "comando.h"

namespace teliera::app {

/// teliera nodux [FILE]: the NODUX notation, then a newline.
void EseguiNodux(Argomenti argomenti, std::string& uscita);

/// teliera sviluppo [FILE]: the expansion, then a newline.
void EseguiSviluppo(Argomenti argomenti, std::string& uscita);

/// teliera xml [FILE]: the note written back as XML, then a newline.
void EseguiXML(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
