#pragma once

// The threads a note needs per colour, for the side panel. Counted on the tree: repeats
// multiply, the expansion is never built, so a note of millions of threads costs no memory.

#include <teliera/gruppo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace teliera::demo {

/// The threads of one colour in the expansion of a note.
struct FiliColore {
    std::string Colore; ///< the colour as the entries store it
    uint64_t Fili = 0;  ///< threads of that colour, repeats multiplied
};

/// The threads of a note per colour and in all.
struct FiliNota {
    std::vector<FiliColore> Colori; ///< in order of first appearance in the expansion
    uint64_t Totale = 0;            ///< the sum over Colori: the length of the expansion
};

/// Counts the threads of `nota` as its expansion holds them: entries with a count of 0 or less
/// or no colour, and groups repeated 0 times or less, add nothing. Raises ErroreOverflow when
/// a count passes 64 bits.
FiliNota FiliPerColore(const Gruppo& nota);

} // namespace teliera::demo
