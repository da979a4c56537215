// The yarn of a warp, counted on the tree: whole repeats of the note multiply its totals, and the
// repeat cut where the threads end is counted down the one path that the cut runs through.

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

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

Titolo LeggiTitolo(std::string_view testo) {
    const auto sbagliato = [&](const std::string& perche) {
        return Errore("titolo \"" + std::string(testo) + "\": " + perche +
                      " (si attende per esempio 30Nm o 50tex)");
    };
    std::size_t fine = 0;
    // Limiting the number to digits and points keeps signs, exponents and words such as "inf" away
    // from from_chars.
    while (fine < testo.size() &&
           ((testo[fine] >= '0' && testo[fine] <= '9') || testo[fine] == '.'))
        ++fine;
    Titolo t;
    const auto [dove, errore] =
        std::from_chars(testo.data(), testo.data() + fine, t.Valore, std::chars_format::fixed);
    // Parsing must use up the whole stretch: "1.2.3Nm" stops at the second point and is refused.
    if (fine == 0 || errore != std::errc() || dove != testo.data() + fine)
        throw sbagliato("manca il numero");
    std::string unita(testo.substr(fine));
    // Lowercases ASCII letters alone, whatever the locale, so "NM" and "Tex" are accepted.
    for (char& c : unita)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (unita == "nm")
        t.Unita = Titolo::Sistema::Nm;
    else if (unita == "tex")
        t.Unita = Titolo::Sistema::Tex;
    else
        throw sbagliato("l'unita' e' Nm o tex");
    // Zero reaches this check; a minus sign already failed above as a missing number.
    if (!std::isfinite(t.Valore) || t.Valore <= 0)
        throw sbagliato("il numero deve essere maggiore di 0");
    return t;
}

std::map<std::string, Titolo> LeggiTitoli(std::string_view testo) {
    std::map<std::string, Titolo> titoli;
    if (testo.empty())
        return titoli;
    // The `<=` lets a trailing comma yield one last empty entry, which is then refused; without a
    // comma, `inizio` ends one past the size and the loop stops.
    for (std::size_t inizio = 0; inizio <= testo.size();) {
        const std::size_t virgola = std::min(testo.find(',', inizio), testo.size());
        const std::string_view voce = testo.substr(inizio, virgola - inizio);
        inizio = virgola + 1;
        const std::size_t uguale = voce.find('=');
        if (uguale == std::string_view::npos || uguale == 0)
            throw Errore("\"" + std::string(voce) +
                         "\" non e' colore=titolo (si attende A=30Nm,B=50tex,...)");
        const std::string colore(voce.substr(0, uguale));
        // The title is parsed before the insertion, so a repeated colour with a bad title reports
        // the title.
        if (!titoli.emplace(colore, LeggiTitolo(voce.substr(uguale + 1))).second)
            throw Errore("\"" + colore + "\" ripetuto");
    }
    return titoli;
}

FabbisognoFilati Fabbisogno(const Gruppo& nota, const DatiFabbisogno& dati) {
    if (!Valido(dati.Lunghezza))
        throw Errore("la lunghezza dell'ordito deve essere un numero di metri, 0 o piu'");
    if (!Valido(dati.Sfrido))
        throw Errore("lo sfrido deve essere 0 o piu'");
    const TotaliFili ripetizione = nota.Totali();
    // Without a thread count, exactly one repeat of the note is counted.
    const uint64_t fili = dati.Fili.value_or(ripetizione.Totale);
    if (fili > 0 && ripetizione.Totale == 0)
        throw Errore("la nota non ha fili da ripetere");

    Conteggi conta;
    if (fili > 0) {
        // With 37 threads over a repeat of 15, the totals count twice and the 7 left go to
        // ContaPrimi, which needs fewer threads than one repeat.
        Aggiungi(conta, ripetizione, fili / ripetizione.Totale, 1);
        if (fili % ripetizione.Totale != 0)
            ContaPrimi(&nota, ripetizione, fili % ripetizione.Totale, conta);
    }

    FabbisognoFilati out;
    out.Grammi = 0.0;
    // `Sfrido` is a fraction added to the length: 0.05 turns 100 metres into 105.
    const double metriPerFilo = dati.Lunghezza * (1 + dati.Sfrido);
    // Walking the note's totals, not the unordered map, keeps the colours in a stable order.
    for (const TotaleColore& t : ripetizione.Colori) {
        const uint64_t n = conta[t.Colore];
        // A colour that the cut never reaches is left out, so its missing title cannot void the
        // total weight.
        if (n == 0)
            continue;
        FabbisognoColore c{t.Colore, n, static_cast<double>(n) * metriPerFilo, std::nullopt};
        if (const auto titolo = dati.Titoli.find(t.Colore); titolo != dati.Titoli.end())
            c.Grammi = titolo->second.Grammi(c.Metri);
        out.Fili += c.Fili;
        out.Metri += c.Metri;
        // One counted colour without a title empties the total, and it stays empty: a partial sum
        // would pass for the whole weight.
        if (out.Grammi && c.Grammi)
            *out.Grammi += *c.Grammi;
        else
            out.Grammi.reset();
        out.Colori.push_back(std::move(c));
    }
    return out;
}

} // namespace teliera
