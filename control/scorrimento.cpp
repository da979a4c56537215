#include "scorrimento.h"

#include "stato.h"

#include <teliera/ambiente.h>
#include <teliera/pct_draw.h>

#include <algorithm>

namespace teliera {

Scorrimento::Scorrimento(Stato& stato, PctDraw& canvas, const Ambiente& ambiente)
    : s_(stato), canvas_(canvas), ambiente_(ambiente) {}

void Scorrimento::AggiornaScrollbar() {
    const int largo = std::max(s_.LarghezzaDisegno, ambiente_.DimensioniSchermo().width());
    canvas_.resize(largo, canvas_.height());
}

} // namespace teliera
