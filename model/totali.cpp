// Threads per colour of a note, counted on the tree: repeats multiply, nothing is expanded.

#include <teliera/cammino.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <limits>
#include <unordered_map>

namespace teliera {

namespace {

constexpr uint64_t Massimo64 = std::numeric_limits<uint64_t>::max();

[[noreturn]] void Oltre64() {
    throw ErroreOverflow("i fili della nota superano i 64 bit");
}

} // namespace

TotaliFili Gruppo::Totali() const {
    TotaliFili out;
    if (ripetizione_ <= 0)
        return out;
    std::unordered_map<std::string, std::size_t> posto; // colour -> index in out.Colori

    // Each level carries the product of the repeats above and within it. A factor past 64 bits
    // is an error only once a thread stands under it.
    struct Fattore {
        uint64_t fattore;
        bool oltre;
    };
    Cammino<Fattore> c(*this);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            const int16_t r = c.Attuale().Ripetizione();
            if (c.Livello() == 0) {
                c.Dati() = {static_cast<uint64_t>(r), false};
                continue;
            }
            if (r <= 0) {
                c.Scavalca();
                continue;
            }
            const Fattore sopra = c.DatiSopra();
            const bool oltre = sopra.oltre || sopra.fattore > Massimo64 / static_cast<uint64_t>(r);
            c.Dati() = {oltre ? 0 : sopra.fattore * static_cast<uint64_t>(r), oltre};
        } else if (passo == PassoCammino::Filo) {
            const Filo& f = *c.FiloAttuale();
            const Fattore l = c.Dati();
            const int16_t n = f.Numero();
            if (n <= 0 || f.Colore().empty())
                continue;
            if (l.oltre || l.fattore > Massimo64 / static_cast<uint64_t>(n))
                Oltre64();
            const uint64_t fili = l.fattore * static_cast<uint64_t>(n);
            if (out.Totale > Massimo64 - fili)
                Oltre64();
            out.Totale += fili;
            const auto [it, nuovo] = posto.try_emplace(f.Colore(), out.Colori.size());
            if (nuovo)
                out.Colori.push_back({f.Colore(), fili});
            else
                out.Colori[it->second].Fili += fili;
        }
    }
    return out;
}

} // namespace teliera
