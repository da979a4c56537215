// The groups above a base printed alone: only back links lead up to them, and the part of each
// one's sequence that is printed is the base's.

#include "righe.h"

#include <teliera/cammino.h>

#include <unordered_set>

namespace teliera {

namespace {

// Whether item e of a group is the object at p.
bool E(const Elemento& e, const void* p) {
    if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
        return g->get() == p;
    if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
        return f->get() == p;
    return false;
}

// Whether g stands last among the items of the group its back link names.
bool UltimoDelSuoGruppo(const Gruppo& g) {
    const GruppoPtr p = g.Padre();
    return p && p->Dimensione() > 0 && E(p->Elementi()[p->Dimensione() - 1], &g);
}

// Where a group stands among the items of `g`, and whether threads, however deep, come before
// it and after it there.
struct Intorno {
    bool trovato = false;
    bool prima = false;
    bool dopo = false;
};

Intorno FiliIntorno(const Gruppo& g, const Gruppo* figlio) {
    Intorno esito;
    Cammino<> c(g);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra && c.Livello() == 1) {
            // Only the first place of the group counts; what lies before it is passed over
            // once a thread was found there.
            if (!esito.trovato && &c.Attuale() == figlio) {
                esito.trovato = true;
                c.Scavalca();
            } else if (esito.prima && !esito.trovato) {
                c.Scavalca();
            }
        } else if (passo == PassoCammino::Filo) {
            if (esito.trovato) {
                esito.dopo = true;
                break;
            }
            esito.prima = true;
        }
    }
    return esito;
}

} // namespace

std::vector<GruppoPtr> Sopra(const GruppoPtr& base) {
    std::vector<GruppoPtr> catena;
    std::unordered_set<const Gruppo*> visti;
    GruppoPtr g = base;
    while (visti.insert(g.get()).second) {
        GruppoPtr padre = g->Padre();
        if (!padre)
            break;
        catena.push_back(g);
        g = std::move(padre);
    }
    return catena;
}

std::vector<uint32_t> ParentesiSopra(Impaginazione& imp, const GruppoPtr& base,
                                     const std::string& preRipetizione) {
    const std::vector<GruppoPtr>& sopra = imp.sopra;
    std::vector<uint32_t> parentesi(sopra.size());
    uint32_t esterna = Nessuno;
    for (std::size_t k = sopra.size(); k-- > 0;) {
        const Gruppo& g = *sopra[k];
        esterna = NuovaParentesi(imp, g, esterna, g.Padre() == base || !UltimoDelSuoGruppo(g),
                                 preRipetizione);
        parentesi[k] = esterna;
    }
    return parentesi;
}

// Above the base the sequence of a group runs on outside the rows printed: its first and last
// threads are printed only when the items before and after the group below are empty.
void ChiudiSopra(Impaginazione& imp, const std::vector<uint32_t>& parentesiSopra) {
    const std::vector<GruppoPtr>& sopra = imp.sopra;
    for (std::size_t k = 0; k < sopra.size(); ++k) {
        ParentesiImpaginata& p = imp.parentesi[parentesiSopra[k]];
        if (k == 0) {
            if (!imp.righe.empty()) {
                p.primaRiga = 0;
                p.ultimaRiga = static_cast<uint32_t>(imp.righe.size() - 1);
            }
        } else {
            const ParentesiImpaginata& dentro = imp.parentesi[parentesiSopra[k - 1]];
            const Intorno intorno = FiliIntorno(*sopra[k], sopra[k - 1].get());
            if (intorno.trovato && !intorno.prima)
                p.primaRiga = dentro.primaRiga;
            if (intorno.trovato && !intorno.dopo)
                p.ultimaRiga = dentro.ultimaRiga;
        }
        imp.ordineChiusura.push_back(parentesiSopra[k]);
    }
}

} // namespace teliera
