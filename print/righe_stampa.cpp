#include "righe_stampa.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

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

// `base` and the groups above it, innermost first, up to, not including, the root of the tree
// that the back links reach; a back link that loops ends the chain.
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

// Whether any of the items [da, a) of g holds a thread, however deep.
bool HaFili(const Gruppo& g, std::size_t da, std::size_t a) {
    struct Livello {
        const Gruppo* g;
        std::size_t prossimo, fine;
    };
    std::unordered_set<const Gruppo*> sulPercorso{&g};
    std::vector<Livello> pila{{&g, da, a}};
    while (!pila.empty()) {
        Livello& p = pila.back();
        if (p.prossimo == p.fine) {
            sulPercorso.erase(p.g);
            pila.pop_back();
            continue;
        }
        const Elemento& e = p.g->Elementi()[p.prossimo++];
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e); f && *f)
            return true;
        if (const GruppoPtr* s = std::get_if<GruppoPtr>(&e);
            s && *s && sulPercorso.insert(s->get()).second)
            pila.push_back({s->get(), 0, (*s)->Dimensione()});
    }
    return false;
}

// A new bracket for g, inside bracket `esterna`, labelled with its repeat count.
uint32_t NuovaParentesi(RigheStampa& r, const Gruppo& g, uint32_t esterna, bool descrivibile,
                        const std::string& preRipetizione) {
    ParentesiStampa p;
    p.gruppo = &g;
    p.esterna = esterna;
    p.descrivibile = descrivibile;
    p.etichetta = preRipetizione + std::to_string(g.Ripetizione());
    r.gruppi.push_back(std::move(p));
    return static_cast<uint32_t>(r.gruppi.size() - 1);
}

// The brackets of the groups above the rows (`sopra`, innermost first), outermost first so that
// each one's enclosing bracket exists; each one's index, innermost first.
std::vector<uint32_t> ParentesiSopra(RigheStampa& r, const std::vector<GruppoPtr>& sopra,
                                     const GruppoPtr& base, const std::string& preRipetizione) {
    std::vector<uint32_t> parentesi(sopra.size());
    uint32_t esterna = Nessuno;
    for (std::size_t k = sopra.size(); k-- > 0;) {
        const Gruppo& g = *sopra[k];
        esterna = NuovaParentesi(r, g, esterna, g.Padre() == base || !UltimoDelSuoGruppo(g),
                                 preRipetizione);
        parentesi[k] = esterna;
    }
    return parentesi;
}

// The rows of `base`, depth first, each with its bracket, and a bracket for every group below,
// inside `esterna`; a group that stands inside itself is passed over.
void RigheDellaBase(RigheStampa& r, const GruppoPtr& base, uint32_t esterna,
                    const std::string& preRipetizione) {
    struct Livello {
        const Gruppo* g;
        std::size_t prossimo;
        uint32_t parentesi;
        uint32_t primaRiga;
    };
    std::unordered_set<const Gruppo*> sulPercorso{base.get()};
    std::vector<Livello> pila{{base.get(), 0, esterna, 0}};
    while (!pila.empty()) {
        Livello& p = pila.back();
        const Gruppo& g = *p.g;
        if (p.prossimo == g.Dimensione()) {
            const auto righe = static_cast<uint32_t>(r.fili.size());
            if (p.parentesi != Nessuno && righe > p.primaRiga) {
                r.gruppi[p.parentesi].primaRiga = p.primaRiga;
                r.gruppi[p.parentesi].ultimaRiga = righe - 1;
            }
            if (pila.size() > 1)
                r.ordineChiusura.push_back(p.parentesi);
            sulPercorso.erase(p.g);
            pila.pop_back();
            continue;
        }
        const std::size_t i = p.prossimo++;
        const Elemento& e = g.Elementi()[i];
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e); f && *f) {
            r.fili.push_back(f->get());
            r.parentesi.push_back(p.parentesi);
            // A thread first in its group places the brackets around it.
            if (i == 0 && p.parentesi != Nessuno)
                r.gruppi[p.parentesi].toccata = true;
        } else if (const GruppoPtr* s = std::get_if<GruppoPtr>(&e);
                   s && *s && sulPercorso.insert(s->get()).second) {
            const bool descrivibile =
                &g == base.get() || !E(g.Elementi()[g.Dimensione() - 1], s->get());
            const uint32_t b = NuovaParentesi(r, **s, p.parentesi, descrivibile, preRipetizione);
            pila.push_back({s->get(), 0, b, static_cast<uint32_t>(r.fili.size())});
        }
    }
}

// Above the base the sequence of a group runs on outside the rows printed: its first and last
// threads are printed only when the items before and after the group below are empty.
void ChiudiSopra(RigheStampa& r, const std::vector<GruppoPtr>& sopra,
                 const std::vector<uint32_t>& parentesiSopra) {
    for (std::size_t k = 0; k < sopra.size(); ++k) {
        ParentesiStampa& p = r.gruppi[parentesiSopra[k]];
        if (k == 0) {
            if (!r.fili.empty()) {
                p.primaRiga = 0;
                p.ultimaRiga = static_cast<uint32_t>(r.fili.size() - 1);
            }
        } else {
            const Gruppo& g = *sopra[k];
            const ParentesiStampa& dentro = r.gruppi[parentesiSopra[k - 1]];
            for (std::size_t j = 0; j < g.Dimensione(); ++j) {
                if (!E(g.Elementi()[j], sopra[k - 1].get()))
                    continue;
                if (!HaFili(g, 0, j))
                    p.primaRiga = dentro.primaRiga;
                if (!HaFili(g, j + 1, g.Dimensione()))
                    p.ultimaRiga = dentro.ultimaRiga;
                break;
            }
        }
        r.ordineChiusura.push_back(parentesiSopra[k]);
    }
}

} // namespace

RigheStampa RaccogliRighe(const GruppoPtr& base, const std::string& preRipetizione) {
    RigheStampa r;
    const std::vector<GruppoPtr> sopra = Sopra(base);
    const std::vector<uint32_t> parentesiSopra = ParentesiSopra(r, sopra, base, preRipetizione);
    RigheDellaBase(r, base, parentesiSopra.empty() ? Nessuno : parentesiSopra.front(),
                   preRipetizione);
    ChiudiSopra(r, sopra, parentesiSopra);
    r.sopra = sopra;
    return r;
}

} // namespace teliera
