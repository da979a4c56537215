/*
 * Copies each thread or group entry before its first change, until Concludi ends the listening.
 */
#include "registro_passo.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <utility>

namespace teliera {

RegistroPasso::RegistroPasso(GruppoPtr radice) {
    foto_.Radice = std::move(radice);
    ascolta_.emplace(*this);
}

Istantanea RegistroPasso::Concludi() {
    ascolta_.reset();
    visti_.clear();
    return std::move(foto_);
}

void RegistroPasso::PrimaDi(const Filo& filo) {
    // FattoDopo is tested first, so an object made during the step never enters visti_.
    if (!ascolta_->FattoDopo(filo.ID()) && visti_.insert(&filo).second)
        Fotografa(foto_, filo);
}

void RegistroPasso::PrimaDi(const Gruppo& gruppo) {
    if (!ascolta_->FattoDopo(gruppo.ID()) && visti_.insert(&gruppo).second)
        Fotografa(foto_, gruppo);
}

} // namespace teliera
