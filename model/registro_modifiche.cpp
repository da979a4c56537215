#include "identita.h"

#include <teliera/registro_modifiche.h>

namespace teliera {

constinit thread_local AscoltaModifiche* AscoltaModifiche::primo_ = nullptr;

// Identities only grow: one taken now stands between the objects made before and after.
AscoltaModifiche::AscoltaModifiche(RegistroModifiche& registro)
    : registro_(registro), prossimo_(primo_), confine_(NuovoID()) {
    if (prossimo_)
        prossimo_->precedente_ = this;
    primo_ = this;
}

// In whatever order the listeners end.
AscoltaModifiche::~AscoltaModifiche() {
    if (precedente_)
        precedente_->prossimo_ = prossimo_;
    else
        primo_ = prossimo_;
    if (prossimo_)
        prossimo_->precedente_ = precedente_;
}

bool AscoltaModifiche::FattoDopo(int32_t id) const {
    // Along the circle of 32-bit values, as the identities themselves are ordered.
    return static_cast<int32_t>(static_cast<uint32_t>(id) - static_cast<uint32_t>(confine_)) > 0;
}

} // namespace teliera
