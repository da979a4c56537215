#pragma once

// Where the rows of a note stand among its threads: the end numbers a warper counts, so that a
// big note can be walked by them.

#include <teliera/tipi.h>

#include <cstdint>
#include <optional>
#include <vector>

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

/// An entry where a walk of the note reaches it, and its end numbers there.
struct FiliDiUnaVoce {
    const Filo* Voce = nullptr;
    std::optional<CampoFili> Campo;
};

/// Each time the walk of `nota` reaches an entry, in the order of the note (the order its rows
/// are drawn in), with the end numbers there: the first time an entry is listed they are those
/// FiliDellaVoce gives it. All measured in one walk; `attese` is room made for that many.
std::vector<FiliDiUnaVoce> FiliDelleVoci(const Gruppo& nota, std::size_t attese = 0);

/// The threads of the whole expansion of `nota`, as far as 2^64 - 1.
uint64_t FiliDellaNota(const Gruppo& nota);

/// The entry whose threads hold end number `numero` of the expansion of `nota`; null when the
/// expansion is shorter.
const Filo* VoceDelFilo(const Gruppo& nota, uint64_t numero);

} // namespace teliera::demo
