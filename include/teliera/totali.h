#pragma once

#include <teliera/model_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace teliera {

/// The threads of one colour in the expansion of a note.
struct TELIERA_MODEL_EXPORT TotaleColore {
    std::string Colore; ///< the colour as stored in the entries
    uint64_t Fili = 0;  ///< threads of that colour, repeats multiplied

    /// Same colour, same threads.
    bool operator==(const TotaleColore&) const = default;
};

/// The threads a note needs, per colour and in all (Gruppo::Totali).
struct TELIERA_MODEL_EXPORT TotaliFili {
    std::vector<TotaleColore> Colori; ///< in order of first appearance in the expansion
    /// The sum over Colori: the threads of the note. That is the length of the expansion only
    /// while every colour is one character; a colour such as "AB" is one thread of two.
    uint64_t Totale = 0;

    /// Same colours in the same order, same total.
    bool operator==(const TotaliFili&) const = default;
};

} // namespace teliera
