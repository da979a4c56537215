#pragma once

// The command that draws a note's diagram as the control shows it.

#include "comando.h"

namespace teliera::app {

/// teliera disegna [FILE] -o OUT.png: the whole diagram in one PNG picture, drawn offscreen.
void EseguiDisegna(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
