#include "spazio_ripetizioni.h"

#include <teliera/gruppo.h>
#include <teliera/numeri.h>

#include <algorithm>

namespace teliera {

void SpazioRipetizioni::Inizia(const Gruppo* nota, Passo passo) {
    nota_ = nota;
    passo_ = std::move(passo);
    spazi_.Svuota();
    passiLivello_.clear();
}

double SpazioRipetizioni::PassoLivello(int16_t ripetizione) {
    auto it = passiLivello_.find(ripetizione);
    if (it == passiLivello_.end())
        it = passiLivello_.emplace(ripetizione, passo_(ripetizione)).first;
    return it->second;
}

const SpazioRipetizioni::Scarto* SpazioRipetizioni::Spazi::Trova(const Gruppo* g) const {
    if (posti_.empty())
        return nullptr;
    for (std::size_t i = Posto(g);; i = (i + 1) & (posti_.size() - 1)) {
        if (posti_[i].gruppo == g)
            return &posti_[i].scarto;
        if (!posti_[i].gruppo)
            return nullptr;
    }
}

void SpazioRipetizioni::Spazi::Inserisci(const Gruppo* g, const Scarto& s) {
    if (2 * (pieni_ + 1) > posti_.size()) {
        std::vector<Voce> vecchi(std::max<std::size_t>(64, 2 * posti_.size()));
        vecchi.swap(posti_);
        pieni_ = 0;
        for (const Voce& v : vecchi)
            if (v.gruppo)
                Inserisci(v.gruppo, v.scarto);
    }
    std::size_t i = Posto(g);
    while (posti_[i].gruppo && posti_[i].gruppo != g)
        i = (i + 1) & (posti_.size() - 1);
    if (!posti_[i].gruppo)
        ++pieni_;
    posti_[i] = Voce{g, s};
}

void SpazioRipetizioni::Spazi::Svuota() {
    // A table much larger than the last note needed is let go, so that a large note drawn once
    // does not slow every later redraw of a small one.
    if (posti_.size() > 64 && 8 * pieni_ < posti_.size())
        posti_ = std::vector<Voce>();
    else
        std::fill(posti_.begin(), posti_.end(), Voce{});
    pieni_ = 0;
}

std::size_t SpazioRipetizioni::Spazi::Posto(const Gruppo* g) const {
    const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(g));
    return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> 32) & (posti_.size() - 1);
}

SpazioRipetizioni::Scarto SpazioRipetizioni::Scarto::Dopo(const Scarto& f) const {
    // (this after f)(n) = f(n) + this[parity of f(n)], and f(n) has the parity of n + f[n].
    return {f.pari + ((f.pari & 1) ? dispari : pari),
            f.dispari + ((f.dispari & 1) ? pari : dispari)};
}

float SpazioRipetizioni::Da(const GruppoPtr& padre) {
    // The allowance walks from the group up its back links to the note, rounding at each
    // level. Rounding half to even makes a level's step depend only on whether the sum below
    // it is even, so the walk from a group is the one from its parent after its own step:
    // each group is measured once, however deep the note.
    // The chain is short in all but deep notes: it is searched for a repeated group itself
    // up to a few levels, and through a set past them.
    constexpr std::size_t Soglia = 32;
    std::vector<std::pair<const Gruppo*, Scarto>>& catena = catena_;
    catena.clear();
    // A set's clear still sweeps all its buckets: one used by a deep chain is let go instead, so
    // that the many short walks after it cost nothing.
    if (!visti_.empty())
        visti_ = std::unordered_set<const Gruppo*>();
    auto giaVisto = [&](const Gruppo* g) {
        if (catena.size() < Soglia)
            return std::any_of(catena.begin(), catena.end(),
                               [g](const auto& livello) { return livello.first == g; });
        if (visti_.empty())
            for (const auto& livello : catena)
                visti_.insert(livello.first);
        return !visti_.insert(g).second;
    };
    Scarto h;
    bool ciclo = false;
    for (GruppoPtr g = padre; g && g.get() != nota_;) {
        if (const Scarto* noto = spazi_.Trova(g.get())) {
            h = *noto;
            break;
        }
        if (giaVisto(g.get())) {
            // Back links that come round again: the walk ends where it began, so what it finds
            // holds for this group alone.
            ciclo = true;
            break;
        }
        GruppoPtr sopra = g->Padre();
        if (!sopra) {
            catena.emplace_back(g.get(), Scarto{});
            break;
        }
        const double passo = PassoLivello(g->Ripetizione());
        catena.emplace_back(g.get(), Scarto{roundHalfEven(passo), roundHalfEven(1 + passo) - 1});
        g = std::move(sopra);
    }
    for (auto it = catena.rbegin(); it != catena.rend(); ++it) {
        h = h.Dopo(it->second);
        if (!ciclo)
            spazi_.Inserisci(it->first, h);
    }
    return static_cast<float>(h.pari);
}

} // namespace teliera
