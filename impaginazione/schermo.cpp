#include "schermo.h"

#include <teliera/gruppo.h>

namespace teliera {

std::size_t PercorriSchermo(const GruppoPtr& gruppo, std::vector<PassoSchermo>& passi) {
    // The tree is not held by reference: the redraw holds the note, and a reference count
    // touched per thread costs more than the walk.
    passi.clear();
    std::size_t righe = 0;
    Cammino<> c(gruppo);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Filo) {
            const FiloPtr& f = c.FiloAttuale();
            passi.push_back(PassoSchermo{f.get(), &f, 0, static_cast<int32_t>(c.Posizione()), 0,
                                         false, false, passo});
            ++righe;
            continue;
        }
        const Gruppo& g = c.Attuale();
        PassoSchermo p{&g, c.PtrGruppo(), 0, 0, 0, false, false, passo};
        if (passo == PassoCammino::Esce) {
            p.numero = g.ID();
            p.ripetizione = g.Ripetizione();
            p.parentesi = g.Dimensione() > 1;
            p.descritto = !g.Descrizione().empty();
        }
        passi.push_back(p);
    }
    return righe;
}

} // namespace teliera
