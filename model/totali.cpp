// Threads per colour of a note, counted on the tree: repeats multiply, nothing is expanded.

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

    // An explicit stack, so a deep note costs no recursion. A factor past 64 bits is an error
    // only once a thread stands under it.
    struct Livello {
        const Gruppo* g;
        std::size_t prossimo;
        uint64_t fattore;
        bool oltre;
    };
    std::vector<Livello> pila{{this, 0, static_cast<uint64_t>(ripetizione_), false}};
    while (!pila.empty()) {
        Livello& l = pila.back();
        if (l.prossimo == l.g->elementi_.size()) {
            pila.pop_back();
            continue;
        }
        const Elemento& e = l.g->elementi_[l.prossimo++];
        if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e)) {
            const int16_t r = (*g)->Ripetizione();
            if (r <= 0)
                continue;
            const bool oltre = l.oltre || l.fattore > Massimo64 / static_cast<uint64_t>(r);
            const uint64_t fattore = oltre ? 0 : l.fattore * static_cast<uint64_t>(r);
            pila.push_back({g->get(), 0, fattore, oltre});
        } else if (const FiloPtr* f = std::get_if<FiloPtr>(&e)) {
            const int16_t n = (*f)->Numero();
            if (n <= 0 || (*f)->Colore().empty())
                continue;
            if (l.oltre || l.fattore > Massimo64 / static_cast<uint64_t>(n))
                Oltre64();
            const uint64_t fili = l.fattore * static_cast<uint64_t>(n);
            if (out.Totale > Massimo64 - fili)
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

} // namespace teliera
