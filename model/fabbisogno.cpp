// The yarn of a warp, counted on the tree: whole repeats of the note multiply its totals, and the
// repeat cut where the threads end is counted down the one path that the cut runs through.

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>

#include "voci_colore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace teliera {

namespace {

using Conteggi = std::unordered_map<std::string, uint64_t>;

void Aggiungi(Conteggi& conta, const TotaliFili& totali, uint64_t volte, uint64_t divisore) {
    // The division comes first and is exact when `divisore` is the group's own repeat: with 6
    // threads of A over 3 repeats, one pass adds 6 / 3 * 1 = 2.
    for (const TotaleColore& t : totali.Colori)
        conta[t.Colore] += t.Fili / divisore * volte;
}

// Adds the colours of the first `resto` threads of the expansion of `g` (its own repeat
// included), whose totals are `tutto` and which is longer than `resto`. Whole passes of a group
// multiply its totals; only the pass where the threads end is entered, so this is a walk down one
// path, not a loop.
void ContaPrimi(const Gruppo* g, TotaliFili tutto, uint64_t resto, Conteggi& conta) {
    while (resto > 0) {
        const auto r = static_cast<uint64_t>(g->Ripetizione());
        // Threads in one pass of `g`. For (2A3B)*3 the total is 15 and a pass is 5; with `resto`
        // 7, one whole pass adds 2A and 3B, and the 2 threads left are taken from the entry 2A.
        const uint64_t passo = tutto.Totale / r;
        Aggiungi(conta, tutto, resto / passo, r);
        resto %= passo;
        const Gruppo* dentro = nullptr;
        for (const Elemento& e : *g) {
            if (resto == 0)
                break;
            if (const FiloPtr* f = std::get_if<FiloPtr>(&e)) {
                // Null, non-positive or colourless entries use up none of `resto`.
                if (!*f || (*f)->Numero() <= 0 || (*f)->Colore().empty())
                    continue;
                // The entry where the threads end gives just what is left.
                const uint64_t presi =
                    std::min<uint64_t>(static_cast<uint64_t>((*f)->Numero()), resto);
                conta[(*f)->Colore()] += presi;
                resto -= presi;
            } else if (const GruppoPtr* s = std::get_if<GruppoPtr>(&e)) {
                if (!*s || (*s)->Ripetizione() <= 0)
                    continue;
                TotaliFili sotto = (*s)->Totali();
                // A group exactly as long as `resto` is not entered: it is added whole below and
                // brings `resto` to 0.
                if (sotto.Totale > resto) {
                    dentro = s->get();
                    // The totals travel with the group, so the next round need not walk it again
                    // to find them.
                    tutto = std::move(sotto);
                    break;
                }
                Aggiungi(conta, sotto, 1, 1);
                resto -= sotto.Totale;
            }
        }
        // With no group to enter, the cut fell on an entry or between two items, and the count is
        // complete.
        if (!dentro)
            break;
        g = dentro;
    }
}

bool Valido(double v) {
    // NaN and infinity are refused here, before they can spread through the metres and grams.
    return std::isfinite(v) && v >= 0;
}

} // namespace

std::map<std::string, Titolo> LeggiTitoli(std::string_view testo) {
    std::map<std::string, Titolo> titoli;
    for (const auto& [colore, valore] : VociColore(testo, "A=30Nm,B=2/48Nm,C=50tex,..."))
        titoli.emplace(colore, LeggiTitolo(valore));
    return titoli;
}

std::map<std::string, double> LeggiPrezzi(std::string_view testo) {
    std::map<std::string, double> prezzi;
    for (auto [colore, valore] : VociColore(testo, "A=12.5,B=9,...")) {
        std::replace(valore.begin(), valore.end(), ',', '.');
        double v = 0;
        const char* fine = valore.data() + valore.size();
        const auto [dove, errore] =
            std::from_chars(valore.data(), fine, v, std::chars_format::fixed);
        if (errore != std::errc() || dove != fine || !Valido(v) || valore[0] == '-')
            throw Errore("prezzo di " + colore + " " + TestoCitato(valore) +
                         ": si attende un numero, 0 o piu', per chilogrammo");
        prezzi.emplace(colore, v);
    }
    return prezzi;
}

FabbisognoFilati Fabbisogno(const Gruppo& nota, const DatiFabbisogno& dati) {
    if (!Valido(dati.Lunghezza))
        throw Errore("la lunghezza dell'ordito deve essere un numero di metri, 0 o piu'");
    if (!Valido(dati.Sfrido))
        throw Errore("lo sfrido deve essere 0 o piu'");
    if (!Valido(dati.Accorciamento) || dati.Accorciamento >= 1)
        throw Errore("l'accorciamento deve essere da 0 a meno di 100%");
    for (const auto& [colore, prezzo] : dati.Prezzi)
        if (!Valido(prezzo))
            throw Errore("il prezzo di " + colore + " deve essere 0 o piu'");
    const TotaliFili ripetizione = nota.Totali();
    const uint64_t fili = dati.Fili.value_or(ripetizione.Totale);
    if (fili > 0 && ripetizione.Totale == 0)
        throw Errore("la nota non ha fili da ripetere");

    Conteggi conta;
    if (fili > 0) {
        Aggiungi(conta, ripetizione, fili / ripetizione.Totale, 1);
        if (fili % ripetizione.Totale != 0)
            ContaPrimi(&nota, ripetizione, fili % ripetizione.Totale, conta);
    }

    FabbisognoFilati out;
    out.Grammi = 0.0;
    // Shrinkage divides before the waste multiplies; with none it divides by exactly 1, so the
    // figures stay as they were.
    const double telaio = dati.Lunghezza / (1 - dati.Accorciamento);
    const double metriPerFilo = telaio * (1 + dati.Sfrido);
    if (!dati.Prezzi.empty())
        out.Costo = 0.0;
    for (const TotaleColore& t : ripetizione.Colori) {
        const uint64_t n = conta[t.Colore];
        if (n == 0)
            continue;
        FabbisognoColore c{t.Colore, n, static_cast<double>(n) * metriPerFilo, std::nullopt, {}};
        if (const auto titolo = dati.Titoli.find(t.Colore); titolo != dati.Titoli.end())
            c.Grammi = titolo->second.Grammi(c.Metri);
        if (const auto prezzo = dati.Prezzi.find(t.Colore); c.Grammi && prezzo != dati.Prezzi.end())
            c.Costo = *c.Grammi / 1000 * prezzo->second;
        if (out.Costo && c.Costo)
            *out.Costo += *c.Costo;
        else
            out.Costo.reset();
        out.Fili += c.Fili;
        out.Metri += c.Metri;
        if (out.Grammi && c.Grammi)
            *out.Grammi += *c.Grammi;
        else
            out.Grammi.reset();
        out.Colori.push_back(std::move(c));
    }
    return out;
}

} // namespace teliera
