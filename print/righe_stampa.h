#pragma once

// The rows of a printout and the bracket groups that stand beside them, gathered in one walk of
// the note with an explicit stack, so that neither the depth of a note nor a group met again on
// its own path can make printing recurse or loop.

#include <teliera/tipi.h>

#include <cstdint>
#include <string>
#include <vector>

namespace teliera {

/// No row, no group.
constexpr uint32_t Nessuno = UINT32_MAX;

/// One occurrence of a bracket group in the printout.
struct ParentesiStampa {
    const Gruppo* gruppo = nullptr;
    /// The bracket that encloses this one, or Nessuno.
    uint32_t esterna = Nessuno;
    /// The rows of the first and last thread of the group's own sequence, or Nessuno when that
    /// thread is not printed.
    uint32_t primaRiga = Nessuno;
    uint32_t ultimaRiga = Nessuno;
    /// Whether the group's description may stand on its last row: its own group is the one
    /// printed, or it is not the last item there.
    bool descrivibile = false;
    /// Whether a thread that stands first in its own group lies in this bracket: such brackets
    /// get their position from the brackets inside them, the others stand right of the labels.
    bool toccata = false;
    /// The repeat label and its width.
    std::string etichetta;
    float larghezza = 0;
};

/// What the layout needs of a note, in print order.
struct RigheStampa {
    /// The threads, one per row.
    std::vector<const Filo*> fili;
    /// For each row, its innermost bracket, or Nessuno.
    std::vector<uint32_t> parentesi;
    /// Every bracket; each one's enclosing bracket comes after it in `ordineChiusura`.
    std::vector<ParentesiStampa> gruppi;
    /// The brackets in the order their walks end: inner before outer.
    std::vector<uint32_t> ordineChiusura;
    /// The groups above the base, held for the printout: only back links lead to them.
    std::vector<GruppoPtr> sopra;
};

/// The rows of `base` and their brackets: the groups inside it, and, when it is not the root of
/// its tree, itself and the groups above it up to, not including, the root. Threads are met in
/// note order; a group already on the path of the walk is passed over.
RigheStampa RaccogliRighe(const GruppoPtr& base, const std::string& preRipetizione);

} // namespace teliera
