#include "posizioni_fili.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <limits>
#include <unordered_map>

namespace teliera::demo {

namespace {

constexpr uint64_t Massimo = std::numeric_limits<uint64_t>::max();

uint64_t Somma(uint64_t a, uint64_t b) {
    return a > Massimo - b ? Massimo : a + b;
}

uint64_t Prodotto(uint64_t a, uint64_t b) {
    return b != 0 && a > Massimo / b ? Massimo : a * b;
}

uint64_t Volte(int16_t n) {
    return n < 1 ? 0 : uint64_t(n);
}

// The threads of one pass of each group, each group measured once.
class Misure {
public:
    uint64_t Passata(const Gruppo& g) {
        if (const auto it = passate_.find(&g); it != passate_.end())
            return it->second;
        uint64_t n = 0;
        for (const Elemento& e : g)
            n = Somma(n, Intera(e));
        passate_.emplace(&g, n);
        return n;
    }
    uint64_t Intera(const Elemento& e) {
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e); f && *f)
            return Volte((*f)->Numero());
        if (const GruppoPtr* s = std::get_if<GruppoPtr>(&e); s && *s)
            return Prodotto(Passata(**s), Volte((*s)->Ripetizione()));
        return 0;
    }

private:
    std::unordered_map<const Gruppo*, uint64_t> passate_;
};

// Walks `g`'s first pass from end number `prima` + 1; true when `filo` was found.
bool Cerca(const Gruppo& g, const Filo& filo, uint64_t& prima, Misure& m,
           std::optional<CampoFili>& trovato) {
    for (const Elemento& e : g) {
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e); f && *f) {
            const uint64_t n = Volte((*f)->Numero());
            if (f->get() == &filo) {
                if (n > 0)
                    trovato = CampoFili{Somma(prima, 1), Somma(prima, n)};
                return true;
            }
            prima = Somma(prima, n);
        } else if (const GruppoPtr* s = std::get_if<GruppoPtr>(&e); s && *s) {
            uint64_t dentro = prima;
            if (Cerca(**s, filo, dentro, m, trovato)) {
                // A group that is never repeated never shows its entries.
                if ((*s)->Ripetizione() < 1)
                    trovato.reset();
                return true;
            }
            prima = Somma(prima, m.Intera(e));
        }
    }
    return false;
}

} // namespace

std::optional<CampoFili> FiliDellaVoce(const Gruppo& nota, const Filo& filo) {
    Misure m;
    uint64_t prima = 0;
    std::optional<CampoFili> trovato;
    Cerca(nota, filo, prima, m, trovato);
    return trovato;
}

uint64_t FiliDellaNota(const Gruppo& nota) {
    return Misure().Passata(nota);
}

const Filo* VoceDelFilo(const Gruppo& nota, uint64_t numero) {
    if (numero == 0)
        return nullptr;
    Misure m;
    const Gruppo* g = &nota;
    // The threads before `numero` within the pass of `g` being walked.
    uint64_t resto = numero - 1;
    while (g) {
        const Gruppo* dentro = nullptr;
        for (const Elemento& e : *g) {
            const uint64_t n = m.Intera(e);
            if (resto >= n) {
                resto -= n;
                continue;
            }
            if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
                return f->get();
            const Gruppo& s = *std::get<GruppoPtr>(e);
            resto %= m.Passata(s);
            dentro = &s;
            break;
        }
        g = dentro;
    }
    return nullptr;
}

} // namespace teliera::demo
