/*
 * Counts threads per colour by walking the tree of groups depth first, without expanding it. Each
 * stack level carries the product of the repeats down to it, so an entry adds its count times that
 * factor to both its colour and the total. Products and the total are tested before they are
 * computed, since unsigned arithmetic would wrap silently.
 */
#include "fili_per_colore.h"

#include <teliera/errore.h>
#include <teliera/filo.h>

#include <limits>
#include <unordered_map>

namespace teliera::demo {

namespace {

constexpr uint64_t Massimo = std::numeric_limits<uint64_t>::max();

[[noreturn]] void Oltre64() {
    throw ErroreOverflow("i fili della nota superano i 64 bit");
}

} // namespace

FiliNota FiliPerColore(const Gruppo& nota) {
    FiliNota out;
    if (nota.Ripetizione() <= 0)
        return out;
    std::unordered_map<std::string, std::size_t> posto; // colour -> index in out.Colori

    // An explicit stack: the control lets users nest groups as deep as they like. A factor
    // past 64 bits is an error only once a thread stands under it.
    struct Livello {
        const Gruppo* g;
        std::size_t prossimo;
        uint64_t fattore;
        bool oltre;
    };
    std::vector<Livello> pila{{&nota, 0, static_cast<uint64_t>(nota.Ripetizione()), false}};
    while (!pila.empty()) {
        Livello& l = pila.back();
        if (l.prossimo == l.g->Dimensione()) {
            pila.pop_back();
            continue;
        }
        // The index advances before the push below, which may reallocate the stack and leave `l`
        // dangling.
        const Elemento& e = l.g->Elementi().Elementi()[l.prossimo++];
        if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e)) {
            if ((*g)->Ripetizione() <= 0)
                continue;
            const auto r = static_cast<uint64_t>((*g)->Ripetizione());
            // Dividing tests the product without overflowing: for r = 2, a factor of 2^63 exceeds
            // Massimo / 2 = 2^63 - 1. The 0 then stored is never used, as `oltre` is checked first
            // and passed down.
            const bool oltre = l.oltre || l.fattore > Massimo / r;
            pila.push_back({g->get(), 0, oltre ? 0 : l.fattore * r, oltre});
        } else if (const FiloPtr* f = std::get_if<FiloPtr>(&e)) {
            if ((*f)->Numero() <= 0 || (*f)->Colore().empty())
                continue;
            const auto n = static_cast<uint64_t>((*f)->Numero());
            if (l.oltre || l.fattore > Massimo / n)
                Oltre64();
            const uint64_t fili = l.fattore * n;
            // A colour's sum cannot exceed the total, so this test covers both.
            if (out.Totale > Massimo - fili)
                Oltre64();
            out.Totale += fili;
            const auto [it, nuovo] = posto.try_emplace((*f)->Colore(), out.Colori.size());
            if (nuovo)
                out.Colori.push_back({(*f)->Colore(), fili});
            else
                out.Colori[it->second].Fili += fili;
        }
    }
    return out;
}

} // namespace teliera::demo
