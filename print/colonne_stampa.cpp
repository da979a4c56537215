#include "colonne_stampa.h"
#include "registro_stampa.h"

#include <teliera/common.h>
#include <teliera/filo.h>
#include <teliera/surface.h>

namespace teliera {

namespace {

float FineEtichette(Surface& Dest, const std::vector<const Filo*>& fili, float xEtichette) {
    float L = 0;
    for (const Filo* f : fili)
        SaltaStampa([&] { L = Massimo(L, xEtichette + Dest.TextWidth(f->Etichetta())); });
    return L;
}

// Each bracket carries the room its repeat label and those outside it take, so a row adds
// its innermost bracket's instead of walking up every enclosing one.
float FineRipetizioni(const RigheStampa& righe, const std::vector<float>& larghezza, float L,
                      float u) {
    const std::vector<ParentesiStampa>& gruppi = righe.gruppi;
    std::vector<float> spazio(gruppi.size(), 0);
    for (auto it = righe.ordineChiusura.rbegin(); it != righe.ordineChiusura.rend(); ++it) {
        const uint32_t esterna = gruppi[*it].esterna;
        spazio[*it] = (esterna == Nessuno ? 0 : spazio[esterna]) + 3 * u + larghezza[*it];
    }
    float R = 0;
    for (const uint32_t b : righe.parentesi)
        R = Massimo(R, b == Nessuno ? L : L + spazio[b]);
    return R;
}

// A bracket stands right of the labels and clears the repeat label of every bracket inside
// it that a thread first in its group reaches; inner brackets are settled first.
void PosaParentesi(const RigheStampa& righe, ColonneStampa& c, float u) {
    const std::vector<ParentesiStampa>& gruppi = righe.gruppi;
    c.posizione.assign(gruppi.size(), c.fineEtichette);
    std::vector<float> minimo(gruppi.size(), 0);
    c.toccata.resize(gruppi.size());
    for (std::size_t b = 0; b < gruppi.size(); ++b)
        c.toccata[b] = gruppi[b].toccata;
    for (const uint32_t b : righe.ordineChiusura) {
        if (!c.toccata[b])
            continue;
        if (c.posizione[b] < minimo[b])
            c.posizione[b] = minimo[b];
        const uint32_t esterna = gruppi[b].esterna;
        if (esterna != Nessuno) {
            c.toccata[esterna] = true;
            minimo[esterna] = Massimo(minimo[esterna], c.posizione[b] + 3 * u + c.larghezza[b]);
        }
    }
}

} // namespace

ColonneStampa MisuraColonne(Surface& Dest, const RigheStampa& righe, float x0, float h, float u,
                            bool conCampioni) {
    ColonneStampa c;
    c.larghezza.assign(righe.gruppi.size(), 0);
    for (std::size_t b = 0; b < righe.gruppi.size(); ++b)
        SaltaStampa([&] { c.larghezza[b] = Dest.TextWidth(righe.gruppi[b].etichetta); });
    c.xEtichette = conCampioni ? x0 + h : x0;
    c.fineEtichette = FineEtichette(Dest, righe.fili, c.xEtichette);
    c.fineRipetizioni = FineRipetizioni(righe, c.larghezza, c.fineEtichette, u);
    PosaParentesi(righe, c, u);
    return c;
}

} // namespace teliera
