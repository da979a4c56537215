#include "posizioni_fili.h"

#include <teliera/cammino.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <limits>
#include <unordered_map>
#include <unordered_set>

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

// The threads of one pass of each group of a note, measured in one walk; a group met again
// on its own path counts nothing there, as for every walk.
class Passate {
public:
    explicit Passate(const Gruppo& nota) {
        Cammino<uint64_t> c(nota);
        for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
            if (passo == PassoCammino::Filo) {
                c.Dati() = Somma(c.Dati(), Volte(c.FiloAttuale()->Numero()));
            } else if (passo == PassoCammino::Esce) {
                passate_[&c.Attuale()] = c.Dati();
                if (c.Livello() > 0)
                    c.DatiSopra() =
                        Somma(c.DatiSopra(), Prodotto(c.Dati(), Volte(c.Attuale().Ripetizione())));
            }
        }
    }
    uint64_t Di(const Gruppo& g) const {
        const auto it = passate_.find(&g);
        return it == passate_.end() ? 0 : it->second;
    }

private:
    std::unordered_map<const Gruppo*, uint64_t> passate_;
};

// Where a group's first pass begins, and whether its threads appear at all.
struct Inizio {
    uint64_t primo = 0;
    bool visto = true;
};

} // namespace

uint64_t FiliDellaNota(const Gruppo& nota) {
    return Passate(nota).Di(nota);
}

std::optional<CampoFili> FiliDellaVoce(const Gruppo& nota, const Filo& filo) {
    const Passate passate(nota);
    uint64_t prima = 0;
    Cammino<Inizio> c(nota);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            // A group that is never repeated never shows its entries.
            c.Dati() = {prima, c.Livello() == 0 ||
                                   (c.DatiSopra().visto && c.Attuale().Ripetizione() >= 1)};
        } else if (passo == PassoCammino::Filo) {
            const uint64_t n = Volte(c.FiloAttuale()->Numero());
            if (c.FiloAttuale().get() == &filo) {
                if (n == 0 || !c.Dati().visto)
                    return std::nullopt;
                return CampoFili{Somma(prima, 1), Somma(prima, n)};
            }
            prima = Somma(prima, n);
        } else if (passo == PassoCammino::Esce && c.Livello() > 0) {
            // Past all the passes of the group.
            prima = Somma(c.Dati().primo,
                          Prodotto(passate.Di(c.Attuale()), Volte(c.Attuale().Ripetizione())));
        }
    }
    return std::nullopt;
}

const Filo* VoceDelFilo(const Gruppo& nota, uint64_t numero) {
    if (numero == 0)
        return nullptr;
    const Passate passate(nota);
    std::unordered_set<const Gruppo*> percorso{&nota};
    const Gruppo* g = &nota;
    // The threads before `numero` within the pass of `g` being walked.
    uint64_t resto = numero - 1;
    while (g) {
        const Gruppo* dentro = nullptr;
        for (const Elemento& e : *g) {
            uint64_t n = 0;
            const FiloPtr* f = std::get_if<FiloPtr>(&e);
            const GruppoPtr* s = std::get_if<GruppoPtr>(&e);
            if (f && *f)
                n = Volte((*f)->Numero());
            else if (s && *s && !percorso.contains(s->get()))
                n = Prodotto(passate.Di(**s), Volte((*s)->Ripetizione()));
            if (resto >= n) {
                resto -= n;
                continue;
            }
            if (f)
                return f->get();
            resto %= passate.Di(**s);
            dentro = s->get();
            percorso.insert(dentro);
            break;
        }
        g = dentro;
    }
    return nullptr;
}

} // namespace teliera::demo
