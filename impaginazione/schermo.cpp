#include "schermo.h"

#include <teliera/gruppo.h>
#include <teliera/numeri.h>

#include <algorithm>

namespace teliera {

namespace {

constexpr int32_t DistanzaParentesi = 12;
constexpr int32_t Tacca = 6;

// A group on the path of the drawing: the right edge of its content so far, the top of its
// bracket, and the reference that holds it.
struct Livello {
    int32_t r = 0;
    int32_t y1 = 0;
    const GruppoPtr* gruppo = nullptr;
};

} // namespace

std::size_t PercorriSchermo(const GruppoPtr& gruppo, std::vector<PassoSchermo>& passi) {
    // The tree is not held by reference: the redraw holds the note, and a reference count
    // touched per thread costs more than the walk.
    passi.clear();
    std::size_t righe = 0;
    Cammino<> c(gruppo);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Filo) {
            const FiloPtr& f = c.FiloAttuale();
            passi.push_back(PassoSchermo{f.get(), &f, 0, static_cast<int32_t>(c.Posizione()), 0,
                                         false, false, passo});
            ++righe;
            continue;
        }
        const Gruppo& g = c.Attuale();
        PassoSchermo p{&g, c.PtrGruppo(), 0, 0, 0, false, false, passo};
        if (passo == PassoCammino::Esce) {
            p.numero = g.ID();
            p.ripetizione = g.Ripetizione();
            p.parentesi = g.Dimensione() > 1;
            p.descritto = !g.Descrizione().empty();
        }
        passi.push_back(p);
    }
    return righe;
}

void ImpaginaSchermo(const std::vector<PassoSchermo>& passi, const RegoleSchermo& regole,
                     ImpaginazioneSchermo& imp) {
    imp.righe.clear();
    imp.parentesi.clear();
    imp.destra = 0;
    imp.larghezzaEtichette = 0;
    // The height follows the canvas's text cursor: a row and each break in a label go one line
    // down, and a bracket that closes leaves the cursor on its whole-pixel bottom.
    const double lh = regole.altezzaRiga;
    double y = regole.yInizio;
    std::vector<Livello> pila;
    for (const PassoSchermo& passo : passi) {
        if (passo.tipo == PassoCammino::Entra) {
            pila.push_back(Livello{0, 0, static_cast<const GruppoPtr*>(passo.riferimento)});
            if (pila.size() > 1)
                pila.back().y1 = round32(y);
        } else if (passo.tipo == PassoCammino::Filo) {
            imp.righe.push_back(RigaSchermo{y, pila.back().gruppo});
            const FineTesto fine = regole.misuraRiga(passo.testo);
            for (int32_t k = 0; k < fine.aCapo; ++k)
                y += lh;
            y += lh;
            int32_t& r = pila.back().r;
            // Where printing the label leaves the cursor.
            const double x =
                fine.aCapo > 0 ? double(fine.ultima) : regole.xEtichette + double(fine.larghezza);
            r = std::max(r, round32(x));
            imp.larghezzaEtichette = std::max(imp.larghezzaEtichette, round32(fine.larghezza));
        } else if (pila.size() == 1) {
            imp.destra = pila.back().r;
            pila.pop_back();
        } else if (!pila.empty()) {
            ParentesiSchermo p;
            p.gruppo = pila.back().gruppo;
            p.x = round32(double(std::max(regole.fineEtichette, float(pila.back().r))) +
                          DistanzaParentesi);
            p.y1 = pila.back().y1;
            p.y2 = round32(y);
            p.didascalia = regole.didascalia(passo.ripetizione);
            p.sinistra = p.x + Tacca;
            p.alto = p.y2 - p.didascalia.altezza;
            p.tracciata = passo.parentesi;
            p.sottoRadice = regole.radice && pila.size() == 2;
            pila.pop_back();
            int32_t& r = pila.back().r;
            r = std::max(r, p.sinistra + p.didascalia.larghezza);
            y = p.y2;
            imp.parentesi.push_back(p);
        }
    }
}

} // namespace teliera
