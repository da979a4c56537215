#pragma once

// The end numbers of every row of a control, measured once for all its rows, so that the status
// bar pays a lookup, not two walks of the note, at each change of row.

#include "posizioni_fili.h"

#include <teliera/vista_teliera.h>

#include <optional>
#include <vector>

namespace teliera::demo {

/// The end numbers of the rows a control draws, as FiliDellaVoce gives each row's entry.
class FiliDelleRighe {
public:
    /// The note was drawn again: the next look walks to its row alone, as a redraw has a row to
    /// show and may be followed by another; the one after measures every row.
    void Ridisegnata();

    /// The end numbers of row `riga` (1..ConteggioFili) of `vista`; none for an entry that
    /// shows no threads. Rows other than those measured (a redraw that has not yet said it is
    /// done) are measured anew.
    std::optional<CampoFili> Di(const VistaTeliera& vista, int32_t riga);

private:
    void Misura(const VistaTeliera& vista);

    bool ridisegnata_ = true;
    // Per row, index 0 unused: the entry held, so that its address names no other entry
    // later, and its end numbers.
    std::vector<FiloVisto> fili_;
    std::vector<std::optional<CampoFili>> campi_;
};

} // namespace teliera::demo
