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

// Walks the expansion of `nota` and hands `voce` each entry each time it is reached, with its
// end numbers there (none when it shows no threads), until `voce` returns false. One walk: a
// group's pass is what the walk counted from its start to its end.
template <class Voce> void PercorriVoci(const Gruppo& nota, Voce&& voce) {
    uint64_t prima = 0;
    Cammino<Inizio> c(nota);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            // A group that is never repeated never shows its entries.
            c.Dati() = {prima, c.Livello() == 0 ||
                                   (c.DatiSopra().visto && c.Attuale().Ripetizione() >= 1)};
        } else if (passo == PassoCammino::Filo) {
            const Filo& filo = *c.FiloAttuale();
            const uint64_t n = Volte(filo.Numero());
            if (!voce(filo, n == 0 || !c.Dati().visto
                                ? std::nullopt
                                : std::optional(CampoFili{Somma(prima, 1), Somma(prima, n)})))
                return;
            prima = Somma(prima, n);
        } else if (passo == PassoCammino::Esce && c.Livello() > 0) {
            // Past all the passes of the group. A pass that reached 2^64 - 1 stops there, and
            // so does any number of passes of it.
            const uint64_t passata = prima - c.Dati().primo;
            prima = Somma(c.Dati().primo, Prodotto(passata, Volte(c.Attuale().Ripetizione())));
        }
    }
}

} // namespace

std::optional<CampoFili> FiliDellaVoce(const Gruppo& nota, const Filo& filo) {
    std::optional<CampoFili> trovato;
    PercorriVoci(nota, [&](const Filo& voce, std::optional<CampoFili> campo) {
        if (&voce != &filo)
            return true;
        trovato = campo;
        return false;
    });
    return trovato;
}

std::vector<FiliDiUnaVoce> FiliDelleVoci(const Gruppo& nota, std::size_t attese) {
    std::vector<FiliDiUnaVoce> voci;
    voci.reserve(attese);
    PercorriVoci(nota, [&](const Filo& voce, std::optional<CampoFili> campo) {
        voci.push_back({&voce, campo});
        return true;
    });
    return voci;
}

uint64_t FiliDellaNota(const Gruppo& nota) {
    return Passate(nota).Di(nota);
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
