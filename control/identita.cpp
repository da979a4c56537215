#include "identita.h"

#include "stato.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

namespace teliera {

namespace {

GruppoPtr PadreDi(const Elemento& e) {
    if (const FiloPtr* f = std::get_if<FiloPtr>(&e); f && *f)
        return (*f)->Padre();
    if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e); g && *g)
        return (*g)->Padre();
    return nullptr;
}

} // namespace

bool Stesso(const Elemento& a, const Elemento& b) {
    const void* oggetto = OggettoElemento(a);
    return oggetto && oggetto == OggettoElemento(b);
}

int32_t Posizione(const Gruppo& padre, const Elemento& elemento) {
    // An ID is the object's own in the process: the key finds the item, the identity confirms
    // it, without a scan of a large group.
    const std::ptrdiff_t i = padre.Elementi().TrovaID(IDElemento(elemento));
    if (i < 0 || !Stesso(padre.Elementi()[static_cast<std::size_t>(i)], elemento))
        return 0;
    return static_cast<int32_t>(i + 1);
}

int32_t PosizioneInGruppo(const Elemento& elemento) noexcept {
    try {
        const GruppoPtr padre = PadreDi(elemento);
        return padre ? Posizione(*padre, elemento) : 0;
    } catch (...) {
        return 0;
    }
}

int32_t RigaDelFilo(const Stato& stato, const Filo* filo) {
    for (int32_t k = 1; k <= stato.ConteggioFili; ++k)
        if (stato.TabellaFili[static_cast<std::size_t>(k)].Filo.get() == filo)
            return k;
    return 0;
}

} // namespace teliera
