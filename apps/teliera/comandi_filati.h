#pragma once

// The command that figures the yarn a warp needs.

#include "comando.h"

namespace teliera::app {

/// teliera filati [FILE] --lunghezza M [--fili N] [--sfrido PCT] [--titolo A=30Nm,B=50tex,...]
/// [--csv]: per colour, in order of first appearance, the threads, metres and grams of a warp
/// of N threads (one repeat of the note when absent) M metres long, PCT per cent added for
/// waste; then the total. A table, or with --csv the lines of a CSV file.
void EseguiFilati(Argomenti argomenti, std::string& uscita);

} // namespace teliera::app
