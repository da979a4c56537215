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
    /// The note was drawn again: the rows measured are gone.
    void Ridisegnata();

    /// The end numbers of row `riga` (1..ConteggioFili) of `vista`; none for an entry that
    /// shows no threads. Rows not measured (after a redraw, or within one that has not yet
    /// said it is done) are looked at once by a walk to that row alone, as a redraw shows its
    /// row and another may follow before any change of row; the next look measures them all.
    std::optional<CampoFili> Di(const VistaTeliera& vista, int32_t riga);

private:
    void Misura(const VistaTeliera& vista);

    bool guardata_ = false; // a row looked at since the rows were last measured or redrawn
    // Per row, index 0 unused: the entry held, so that its address names no other entry
    // later, and its end numbers.
    std::vector<FiloVisto> fili_;
    std::vector<std::optional<CampoFili>> campi_;
};

} // namespace teliera::demo
