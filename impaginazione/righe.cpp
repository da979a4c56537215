#include "righe.h"

#include <teliera/cammino.h>

namespace teliera {

namespace {

// What a group on the path keeps from its entry to its exit.
struct Aperta {
    uint32_t parentesi = Nessuno;
    uint32_t primaRiga = 0;
};

} // namespace

uint32_t NuovaParentesi(Impaginazione& imp, const Gruppo& g, uint32_t esterna, bool descrivibile,
                        const std::string& preRipetizione) {
    ParentesiImpaginata p;
    p.gruppo = &g;
    p.esterna = esterna;
    p.descrivibile = descrivibile;
    p.etichetta = preRipetizione + std::to_string(g.Ripetizione());
    imp.parentesi.push_back(std::move(p));
    return static_cast<uint32_t>(imp.parentesi.size() - 1);
}

void RigheDellaBase(Impaginazione& imp, const GruppoPtr& base, uint32_t esterna,
                    const std::string& preRipetizione) {
    Cammino<Aperta> c(base);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            if (c.Livello() == 0) {
                c.Dati().parentesi = esterna;
                continue;
            }
            // The description of a group last in the one that holds it stands for the holder,
            // unless the holder is the base, whose own is not printed.
            const bool descrivibile = c.Livello() == 1 || !c.Ultimo();
            c.Dati().parentesi = NuovaParentesi(imp, c.Attuale(), c.DatiSopra().parentesi,
                                                descrivibile, preRipetizione);
            c.Dati().primaRiga = static_cast<uint32_t>(imp.righe.size());
        } else if (passo == PassoCammino::Filo) {
            const uint32_t b = c.Dati().parentesi;
            imp.righe.push_back({c.FiloAttuale().get(), b, Nessuno});
            // A thread first in its group places the brackets around it.
            if (c.Posizione() == 1 && b != Nessuno)
                imp.parentesi[b].toccata = true;
        } else {
            const Aperta& a = c.Dati();
            const auto righe = static_cast<uint32_t>(imp.righe.size());
            if (a.parentesi != Nessuno && righe > a.primaRiga) {
                imp.parentesi[a.parentesi].primaRiga = a.primaRiga;
                imp.parentesi[a.parentesi].ultimaRiga = righe - 1;
            }
            if (c.Livello() > 0)
                imp.ordineChiusura.push_back(a.parentesi);
        }
    }
}

} // namespace teliera
