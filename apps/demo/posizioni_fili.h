#pragma once

// Where the rows of a note stand among its threads: the end numbers a warper counts, so that a
// big note can be walked by them.

#include <teliera/tipi.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace teliera::demo {

/// The end numbers (1-based, counted through the whole expansion) of one entry's threads.
struct CampoFili {
    uint64_t Primo = 0;
    uint64_t Ultimo = 0;
};

/// Where the threads of entry `filo` stand the first time the expansion of `nota` reaches it;
/// none when they never appear (an entry or a group that expands to nothing) or `filo` is not
/// in the note. Figures past 2^64 - 1 stay there.
std::optional<CampoFili> FiliDellaVoce(const Gruppo& nota, const Filo& filo);

/// Every entry of `nota` with its end numbers as FiliDellaVoce gives them, all measured in one
/// walk; an entry that the walk never reaches is not there.
std::unordered_map<const Filo*, std::optional<CampoFili>> FiliDelleVoci(const Gruppo& nota);

/// The threads of the whole expansion of `nota`, as far as 2^64 - 1.
uint64_t FiliDellaNota(const Gruppo& nota);

/// The entry whose threads hold end number `numero` of the expansion of `nota`; null when the
/// expansion is shorter.
const Filo* VoceDelFilo(const Gruppo& nota, uint64_t numero);

} // namespace teliera::demo
