/*
 * Captures a note's state before an edit, works out what the edit changed, and writes either side
 * of the difference back on request. Fotografa copies values and item lists out of the live
 * objects; the Modifica constructor reads those same objects again and keeps the pairs that
 * differ; Applica puts one half of each pair back. The picture must therefore be taken before the
 * edit and the Modifica built after it. Shared pointers hold the objects throughout, so one that
 * the edit removed can return as itself, not as a copy.
 */
#include "modifica.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <unordered_set>
#include <utility>

namespace teliera {

namespace {

ValoriFilo Leggi(const Filo& f) {
    return ValoriFilo{f.Numero(), f.Colore(), f.Descrizione(), f.Padre()};
}

ValoriGruppo Leggi(const Gruppo& g) {
    // The initialisers are positional: three of the fields are strings, so a swapped order would
    // compile and mix them up.
    return ValoriGruppo{g.Ripetizione(), g.Descrizione(), g.Commento(), g.Disposizione(),
                        g.Padre()};
}

void Scrivi(Filo& f, const ValoriFilo& v) {
    f.SetNumero(v.Numero);
    f.SetColore(v.Colore);
    f.SetDescrizione(v.Descrizione);
    f.SetPadre(v.Padre);
}

// The item list is not written here; Applica restores it separately through Sostituisci.
void Scrivi(Gruppo& g, const ValoriGruppo& v) {
    g.SetRipetizione(v.Ripetizione);
    g.SetDescrizione(v.Descrizione);
    g.SetCommento(v.Commento);
    g.SetDisposizione(v.Disposizione);
    g.SetPadre(v.Padre);
}

} // namespace

Istantanea Fotografa(const GruppoPtr& radice) {
    Istantanea foto;
    foto.Radice = radice;
    // With a null root the picture stays empty, so a Modifica built from it can record a change of
    // root only.
    if (!radice)
        return foto;
    // Depth first without recursion: a note may nest as deep as its reading allows. A group
    // reached twice is taken once, so that no walk repeats a whole subtree.
    std::unordered_set<const Gruppo*> visti;
    std::vector<GruppoPtr> daVedere{radice};
    while (!daVedere.empty()) {
        GruppoPtr g = std::move(daVedere.back());
        daVedere.pop_back();
        if (!visti.insert(g.get()).second)
            continue;
        const std::vector<Elemento>& elementi = g->Elementi().Elementi();
        for (const Elemento& e : elementi) {
            if (const FiloPtr* f = std::get_if<FiloPtr>(&e)) {
                if (*f)
                    foto.Fili.push_back(Istantanea::FotoFilo{*f, Leggi(**f)});
            } else if (const GruppoPtr* sotto = std::get_if<GruppoPtr>(&e)) {
                if (*sotto)
                    daVedere.push_back(*sotto);
            }
        }
        // Read before `g` is moved from in the next statement. `elementi` stays usable there
        // because the move hands over the pointer, not the group it refers to.
        ValoriGruppo valori = Leggi(*g);
        foto.Gruppi.push_back(Istantanea::FotoGruppo{std::move(g), std::move(valori), elementi});
    }
    return foto;
}

void Fotografa(Istantanea& foto, const Filo& filo) {
    // Objects live in shared_ptr only: the picture holds the very one.
    foto.Fili.push_back(
        Istantanea::FotoFilo{std::const_pointer_cast<Filo>(filo.shared_from_this()), Leggi(filo)});
}

// Add a group once per picture: the constructor of Modifica drops repeated threads but not
// repeated groups, and Applica would replace the same stretch twice.
void Fotografa(Istantanea& foto, const Gruppo& gruppo) {
    foto.Gruppi.push_back(
        Istantanea::FotoGruppo{std::const_pointer_cast<Gruppo>(gruppo.shared_from_this()),
                               Leggi(gruppo), gruppo.Elementi().Elementi()});
}

Modifica::Modifica(const Istantanea& prima, GruppoPtr radiceDopo)
    : radicePrima_(prima.Radice), radiceDopo_(std::move(radiceDopo)) {
    for (const Istantanea::FotoGruppo& foto : prima.Gruppi) {
        const Gruppo& g = *foto.Gruppo;
        if (ValoriGruppo ora = Leggi(g); !(ora == foto.Valori))
            gruppi_.push_back({foto.Gruppo, foto.Valori, std::move(ora)});
        // Only the stretch between the common head and the common tail is kept.
        const std::vector<Elemento>& a = foto.Elementi;
        const std::vector<Elemento>& b = g.Elementi().Elementi();
        // Items compare by pointer, so a thread edited in place does not count as a list change.
        // From [A, B, C, D] to [A, X, C, D] the head is 1 and the tail 2, which leaves [B] and [X]
        // at index 1.
        std::size_t testa = 0;
        while (testa < a.size() && testa < b.size() && a[testa] == b[testa])
            ++testa;
        // The tail stops where the head ended, so no item is counted twice: from [A, A] to [A] the
        // head is 1, the tail 0, and one A is recorded as removed at index 1.
        std::size_t coda = 0;
        while (coda < a.size() - testa && coda < b.size() - testa &&
               a[a.size() - 1 - coda] == b[b.size() - 1 - coda])
            ++coda;
        if (testa + coda < a.size() || testa + coda < b.size())
            elenchi_.push_back({foto.Gruppo, testa,
                                std::vector<Elemento>(a.begin() + std::ptrdiff_t(testa),
                                                      a.end() - std::ptrdiff_t(coda)),
                                std::vector<Elemento>(b.begin() + std::ptrdiff_t(testa),
                                                      b.end() - std::ptrdiff_t(coda))});
    }
    // A thread standing in two places was photographed twice; the set keeps its change to a single
    // entry.
    std::unordered_set<const Filo*> cambiati;
    for (const Istantanea::FotoFilo& foto : prima.Fili)
        if (ValoriFilo ora = Leggi(*foto.Filo);
            !(ora == foto.Valori) && cambiati.insert(foto.Filo.get()).second)
            fili_.push_back({foto.Filo, foto.Valori, std::move(ora)});
    elenchi_.shrink_to_fit();
    gruppi_.shrink_to_fit();
    fili_.shrink_to_fit();
}

bool Modifica::Vuota() const {
    return radicePrima_ == radiceDopo_ && elenchi_.empty() && gruppi_.empty() && fili_.empty();
}

GruppoPtr Modifica::Applica(bool indietro) const {
    // The lists first: the back links and values written after them are the final word.
    for (const Elenco& e : elenchi_) {
        // `ora` is what the list holds at this moment, and its length bounds the stretch to
        // replace. With Da 1, Prima [B] and Dopo [X, Y], going back replaces positions 1 to 3 (end
        // excluded) with [B].
        const std::vector<Elemento>& ora = indietro ? e.Dopo : e.Prima;
        e.Gruppo->Sostituisci(e.Da, e.Da + ora.size(), indietro ? e.Prima : e.Dopo);
    }
    for (const auto& g : gruppi_)
        Scrivi(*g.Oggetto, indietro ? g.Prima : g.Dopo);
    for (const auto& f : fili_)
        Scrivi(*f.Oggetto, indietro ? f.Prima : f.Dopo);
    // The root is only returned: putting it in place is left to the caller.
    return indietro ? radicePrima_ : radiceDopo_;
}

} // namespace teliera
