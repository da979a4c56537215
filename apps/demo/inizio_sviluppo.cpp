#include "inizio_sviluppo.h"

#include <teliera/cammino.h>
#include <teliera/testo.h>

namespace teliera::demo {

namespace {

// Repeats the unit that ends `out` from `inizio`, whole, until it stands `volte` times or `out`
// reaches `limite`: what passes the limit is no longer than the unit, itself written within it.
void RipetiFino(std::string& out, std::size_t inizio, int volte, std::size_t limite) {
    const std::size_t unita = out.size() - inizio;
    if (unita == 0)
        return;
    for (int k = 1; k < volte && out.size() < limite; ++k)
        out.append(out, inizio, unita);
}

} // namespace

std::string InizioSviluppo(const Gruppo& nota, std::size_t limite) {
    std::string out;
    Cammino<std::size_t> c(nota);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine && out.size() < limite;
         passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            if (c.Attuale().Ripetizione() <= 0)
                c.Scavalca();
            else
                c.Dati() = out.size();
        } else if (passo == PassoCammino::Filo) {
            c.FiloAttuale()->ScriviSviluppo(out);
        } else if (passo == PassoCammino::Esce) {
            RipetiFino(out, c.Dati(), c.Attuale().Ripetizione(), limite);
        }
    }
    // The character the limit would split goes whole.
    if (out.size() > limite)
        out.resize(InizioCarattere(out, limite));
    return out;
}

} // namespace teliera::demo
