#include "dati_nota.h"
#include "identita.h"
#include "riserva_blocchi.h"

#include <teliera/cammino.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/numeri.h>

#include <algorithm>
#include <unordered_set>

namespace teliera {

Gruppo::Gruppo(Chiave) : id_(NuovoID()) {}

Gruppo::~Gruppo() {
    // Freeing by the items' own destructors would recurse once per level of a deep chain: the
    // sub-groups that die with this one are emptied here instead, one at a time.
    std::vector<GruppoPtr> morenti;
    auto prendiGruppi = [&morenti](Collezione& c) {
        for (std::size_t i = c.size(); i-- > 0;)
            if (const GruppoPtr* g = std::get_if<GruppoPtr>(&c[i]); g && *g && g->use_count() == 1)
                morenti.push_back(*g);
        c.Svuota();
    };
    prendiGruppi(elementi_);
    while (!morenti.empty()) {
        const GruppoPtr g = std::move(morenti.back());
        morenti.pop_back();
        prendiGruppi(g->elementi_);
    }
}

GruppoPtr Gruppo::Nuovo() {
    return std::allocate_shared<Gruppo>(detail::AllocatoreBlocchi<Gruppo>(), Chiave{});
}

bool Gruppo::Aggiungi(const Elemento& item, const RiferimentoOpzionale& before,
                      const RiferimentoOpzionale& after) {
    return Prendi(Elemento(item), before, after);
}

bool Gruppo::Prendi(Elemento item, const RiferimentoOpzionale& before,
                    const RiferimentoOpzionale& after) {
    const FiloPtr* filo = std::get_if<FiloPtr>(&item);
    const GruppoPtr* gruppo = std::get_if<GruppoPtr>(&item);
    if ((filo && !*filo) || (gruppo && !*gruppo) || (!filo && !gruppo))
        return false;
    if (before && after)
        return false;
    // A group taken into itself or into one of its own descendants would make every walk of
    // the tree endless.
    if (gruppo && (*gruppo)->Contiene(this))
        return false;

    std::size_t indice = elementi_.size();
    if (before || after) {
        const std::ptrdiff_t trovato = elementi_.Trova(before ? *before : *after);
        if (trovato < 0)
            return false;
        indice = static_cast<std::size_t>(trovato) + (after ? 1 : 0);
    }
    const int32_t id = IDElemento(item);
    // The back link is set only once the group really holds the item; it is taken straight
    // from this group's own weak reference, without making a counted one first.
    detail::PrimaDi(*this);
    if (filo) {
        Filo& f = **filo;
        if (!elementi_.Inserisci(indice, std::move(item), id))
            return false;
        detail::PrimaDi(f);
        f.padre_ = weak_from_this();
    } else {
        Gruppo& g = **gruppo;
        if (!elementi_.Inserisci(indice, std::move(item), id))
            return false;
        detail::PrimaDi(g);
        g.padre_ = weak_from_this();
        g.preso_ = true;
    }
    return true;
}

bool Gruppo::AggiungiNuovoFilo(int16_t numero, std::string colore, std::string descrizione,
                               const RiferimentoOpzionale& before,
                               const RiferimentoOpzionale& after) {
    FiloPtr f = Filo::Nuovo();
    f->SetNumero(numero);
    f->SetColore(std::move(colore));
    f->SetDescrizione(std::move(descrizione));
    return AggiungiFilo(f, before, after);
}

bool Gruppo::AggiungiFilo(const FiloPtr& item, const RiferimentoOpzionale& before,
                          const RiferimentoOpzionale& after) {
    return Prendi(Elemento(item), before, after);
}

bool Gruppo::AggiungiGruppo(const GruppoPtr& item, const RiferimentoOpzionale& before,
                            const RiferimentoOpzionale& after) {
    return Prendi(Elemento(item), before, after);
}

int16_t Gruppo::Conteggio() const {
    return checked16(static_cast<int64_t>(elementi_.size()));
}

Elemento Gruppo::Item(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > elementi_.size())
        return {};
    return elementi_[static_cast<std::size_t>(index) - 1];
}

void Gruppo::EliminaID(int32_t id) {
    const std::ptrdiff_t i = elementi_.TrovaID(id);
    if (i >= 0) {
        detail::PrimaDi(*this);
        elementi_.Rimuovi(static_cast<std::size_t>(i));
    }
}

void Gruppo::EliminaPosizione(int posizione) {
    if (posizione >= 1 && static_cast<std::size_t>(posizione) <= elementi_.size()) {
        detail::PrimaDi(*this);
        elementi_.Rimuovi(static_cast<std::size_t>(posizione) - 1);
    }
}

namespace {

void ImpostaPadre(const std::vector<Elemento>& items, const GruppoPtr& padre) {
    for (const Elemento& e : items) {
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
            (*f)->SetPadre(padre);
        else if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
            (*g)->SetPadre(padre);
    }
}

} // namespace

bool Gruppo::Raccogli(std::size_t da, std::size_t a, const GruppoPtr& nuovo) {
    // An empty group that stands anywhere in this tree would end up holding itself.
    if (da < 1 || da > a || a > elementi_.size() || !nuovo || nuovo->Dimensione() != 0 ||
        Contiene(nuovo.get()))
        return false;
    // Nothing changes until every allocation has been made: the items are copied into the new
    // group first, then take their place in this one in one move.
    const std::vector<Elemento> presi(elementi_.Elementi().begin() + std::ptrdiff_t(da - 1),
                                      elementi_.Elementi().begin() + std::ptrdiff_t(a));
    const std::vector<Elemento> racchiuso{nuovo};
    detail::PrimaDi(*nuovo);
    detail::PrimaDi(*this);
    // The items came from one collection, so their keys are distinct and the empty group
    // takes them all.
    if (!nuovo->elementi_.Sostituisci(0, 0, presi))
        return false;
    try {
        if (!elementi_.Sostituisci(da - 1, a, racchiuso)) {
            nuovo->elementi_ = Collezione();
            return false;
        }
    } catch (...) {
        nuovo->elementi_ = Collezione();
        throw;
    }
    ImpostaPadre(presi, nuovo);
    nuovo->SetPadre(shared_from_this());
    nuovo->preso_ = true;
    return true;
}

bool Gruppo::Sostituisci(std::size_t da, std::size_t a, const std::vector<Elemento>& items) {
    detail::PrimaDi(*this);
    return elementi_.Sostituisci(da, a, items);
}

bool Gruppo::Sciogli(std::size_t posizione) {
    if (posizione < 1 || posizione > elementi_.size())
        return false;
    const GruppoPtr* g = std::get_if<GruppoPtr>(&elementi_[posizione - 1]);
    if (!g || !*g)
        return false;
    const GruppoPtr sotto = *g;
    const std::vector<Elemento>& items = sotto->elementi_.Elementi();
    // An item that holds this group would make the tree contain itself.
    for (const Elemento& e : items)
        if (const GruppoPtr* figlio = std::get_if<GruppoPtr>(&e))
            if (*figlio && (*figlio)->Contiene(this))
                return false;
    detail::PrimaDi(*this);
    if (!elementi_.Sostituisci(posizione - 1, posizione, items))
        return false;
    ImpostaPadre(items, shared_from_this());
    return true;
}

std::vector<FiloPtr> Gruppo::Sequenza() const {
    std::vector<FiloPtr> out;
    Cammino<> c(*this);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza())
        if (passo == PassoCammino::Filo)
            out.push_back(c.FiloAttuale());
    return out;
}

bool Gruppo::Contiene(const Gruppo* cercato) const {
    if (this == cercato)
        return true;
    if (!cercato || !cercato->preso_)
        return false;
    // A group of threads only, the common case when a note is read, needs no walk at all.
    const auto& elementi = elementi_.Elementi();
    if (std::none_of(elementi.begin(), elementi.end(),
                     [](const Elemento& e) { return std::holds_alternative<GruppoPtr>(e); }))
        return false;
    // Iterative, and each group visited once, so a shared sub-tree costs no more than its size.
    std::vector<const Gruppo*> daVedere{this};
    std::unordered_set<const Gruppo*> visti{this};
    while (!daVedere.empty()) {
        const Gruppo* g = daVedere.back();
        daVedere.pop_back();
        if (g == cercato)
            return true;
        for (const Elemento& e : g->elementi_.Elementi())
            if (const GruppoPtr* figlio = std::get_if<GruppoPtr>(&e))
                if (visti.insert(figlio->get()).second)
                    daVedere.push_back(figlio->get());
    }
    return false;
}

} // namespace teliera
