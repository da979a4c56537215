#pragma once

// Where the columns of a printed note stand: the labels, each bracket, and the descriptions.

#include "righe_stampa.h"

#include <vector>

namespace teliera {

class Surface;

/// The columns of one printout, measured on its surface.
struct ColonneStampa {
    /// Where the thread labels start: one square right of the start with yarn swatches.
    float xEtichette = 0;
    /// The right edge of the widest thread label.
    float fineEtichette = 0;
    /// The right edge of the widest row's repeat labels: the descriptions stand past it.
    float fineRipetizioni = 0;
    /// Each bracket's repeat label width.
    std::vector<float> larghezza;
    /// Each bracket's left edge, for the brackets that are `toccata`.
    std::vector<float> posizione;
    /// Whether a walk placed the bracket; the others stand right of the labels.
    std::vector<bool> toccata;
};

/// Measures the columns of `righe` printed from `x0` with squares of side `h` and gaps of `u`.
ColonneStampa MisuraColonne(Surface& Dest, const RigheStampa& righe, float x0, float h, float u,
                            bool conCampioni);

} // namespace teliera
