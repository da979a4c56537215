#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace teliera {

/// The threads of one colour in the expansion of a note.
struct TotaleColore {
    std::string Colore; ///< the colour as stored in the entries
    uint64_t Fili = 0;  ///< threads of that colour, repeats multiplied

    bool operator==(const TotaleColore&) const = default;
};

/// The threads a note needs, per colour and in all (Gruppo::Totali).
struct TotaliFili {
    std::vector<TotaleColore> Colori; ///< in order of first appearance in the expansion
    uint64_t Totale = 0;              ///< the sum over Colori: the length of the expansion

    bool operator==(const TotaliFili&) const = default;
};

} // namespace teliera
