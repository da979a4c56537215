#pragma once

// The layout of a printed note, without Qt: the rows, the brackets beside them and the columns
// where labels, brackets, repeat labels, descriptions and swatches stand. The target measures
// its texts through a callback and draws what this gives; pages are its own concern.

#include <teliera/tipi.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// No row, no bracket.
inline constexpr uint32_t Nessuno = UINT32_MAX;

/// The width of a text in the target's unit; none when the target could not measure it, and
/// then the text takes no room.
using MisuraTesto = std::function<std::optional<float>(std::string_view)>;

/// What the target asks of the layout.
struct RegoleImpaginazione {
    /// The prefix of every repeat label, written before the repeat count as it is ("x1" too).
    std::string preRipetizione = "x";
    /// The left edge of the rows.
    float x0 = 0;
    /// The row height, also the side of a square of the squared paper.
    float h = 0;
    /// The small gap between a label, its bracket and the repeat label.
    float u = 1;
    /// Whether each row begins with a square holding its yarn's swatch.
    bool campioni = false;
};

/// One row: a thread entry.
struct RigaImpaginata {
    /// The thread entry.
    const Filo* filo = nullptr;
    /// The innermost bracket the row stands in, or Nessuno.
    uint32_t parentesi = Nessuno;
    /// The bracket whose description stands on the row (the outermost that may), or Nessuno.
    uint32_t descrizione = Nessuno;
};

/// One occurrence of a group beside the rows.
struct ParentesiImpaginata {
    /// The group.
    const Gruppo* gruppo = nullptr;
    /// The bracket that encloses this one, or Nessuno.
    uint32_t esterna = Nessuno;
    /// The rows of the first and last thread of the group's own sequence, or Nessuno when that
    /// thread is not printed; a bracket with no row is not drawn.
    uint32_t primaRiga = Nessuno;
    /// \copydoc primaRiga
    uint32_t ultimaRiga = Nessuno;
    /// Whether the group's description may stand on its last row: its own group is the one
    /// printed, or it is not the last item there.
    bool descrivibile = false;
    /// Whether the bracket's column comes from the brackets inside it (a thread first in its
    /// own group lies in it); the others stand right of the labels.
    bool toccata = false;
    /// The repeat label and its width.
    std::string etichetta;
    /// \copydoc etichetta
    float larghezza = 0;
    /// The column of the bracket's stroke; its ticks reach `u` left, the repeat label starts
    /// `u` right.
    float x = 0;
};

/// The layout of one printout.
struct Impaginazione {
    /// The rows, in print order.
    std::vector<RigaImpaginata> righe;
    /// Every bracket; each one's enclosing bracket comes after it in `ordineChiusura`.
    std::vector<ParentesiImpaginata> parentesi;
    /// The brackets in the order their walks end: inner before outer.
    std::vector<uint32_t> ordineChiusura;
    /// The groups above the base, innermost first, held for the printout: only back links lead
    /// to them.
    std::vector<GruppoPtr> sopra;
    /// Where each row's swatch square starts, when there are swatches.
    float xCampioni = 0;
    /// Where the thread labels start: one square right of the start with swatches.
    float xEtichette = 0;
    /// The right edge of the widest thread label.
    float fineEtichette = 0;
    /// The right edge of the widest row's repeat labels.
    float fineRipetizioni = 0;
    /// Where the descriptions start.
    float xDescrizioni = 0;
};

/// The layout of the rows of `base` and their brackets: the groups inside it and, when it is
/// not the root of its tree, itself and the groups above it up to, not including, the root.
/// Threads are met in note order; a group already on the path of the walk is passed over.
Impaginazione Impagina(const GruppoPtr& base, const RegoleImpaginazione& regole,
                       const MisuraTesto& misura);

} // namespace teliera
