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
    /// Measures the rows `vista` draws now: after every full redraw.
    void Misura(const VistaTeliera& vista);

    /// The end numbers of row `riga` (1..ConteggioFili) of `vista`; none for an entry that
    /// shows no threads. Rows other than those measured (a redraw that has not yet said it is
    /// done) are measured first.
    std::optional<CampoFili> Di(const VistaTeliera& vista, int32_t riga);

private:
    // Per row, index 0 unused: the entry held, so that its address names no other entry
    // later, and its end numbers.
    std::vector<FiloVisto> fili_;
    std::vector<std::optional<CampoFili>> campi_;
};

} // namespace teliera::demo
