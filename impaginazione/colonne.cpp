// Where the columns of a printed note stand: the labels, each bracket, the repeat labels and the
// descriptions.

#include "righe.h"

#include <teliera/filo.h>

namespace teliera {

namespace {

// The larger of a and b, a on equal values, as the printout has always compared.
float Massimo(float a, float b) {
    return a > b ? a : b;
}

float FineEtichette(const Impaginazione& imp, const MisuraTesto& misura) {
    float L = 0;
    for (const RigaImpaginata& r : imp.righe)
        if (const std::optional<float> w = misura(r.filo->Etichetta()))
            L = Massimo(L, imp.xEtichette + *w);
    return L;
}

// Each bracket carries the room its repeat label and those outside it take, so a row adds
// its innermost bracket's instead of walking up every enclosing one.
float FineRipetizioni(const Impaginazione& imp, float u) {
    const std::vector<ParentesiImpaginata>& gruppi = imp.parentesi;
    std::vector<float> spazio(gruppi.size(), 0);
    for (auto it = imp.ordineChiusura.rbegin(); it != imp.ordineChiusura.rend(); ++it) {
        const uint32_t esterna = gruppi[*it].esterna;
        spazio[*it] = (esterna == Nessuno ? 0 : spazio[esterna]) + 3 * u + gruppi[*it].larghezza;
    }
    float R = 0;
    for (const RigaImpaginata& r : imp.righe)
        R = Massimo(R, r.parentesi == Nessuno ? imp.fineEtichette
                                              : imp.fineEtichette + spazio[r.parentesi]);
    return R;
}

// A bracket stands right of the labels and clears the repeat label of every bracket inside
// it that a thread first in its group reaches; inner brackets are settled first.
void PosaParentesi(Impaginazione& imp, float u) {
    std::vector<ParentesiImpaginata>& gruppi = imp.parentesi;
    std::vector<float> posizione(gruppi.size(), imp.fineEtichette);
    std::vector<float> minimo(gruppi.size(), 0);
    for (const uint32_t b : imp.ordineChiusura) {
        if (!gruppi[b].toccata)
            continue;
        if (posizione[b] < minimo[b])
            posizione[b] = minimo[b];
        const uint32_t esterna = gruppi[b].esterna;
        if (esterna != Nessuno) {
            gruppi[esterna].toccata = true;
            minimo[esterna] = Massimo(minimo[esterna], posizione[b] + 3 * u + gruppi[b].larghezza);
        }
    }
    for (std::size_t b = 0; b < gruppi.size(); ++b)
        gruppi[b].x = (gruppi[b].toccata ? posizione[b] : imp.fineEtichette) + 2 * u;
}

// Of the brackets that end on a row and may hold a description, the outermost holds it: all of
// them stand on the row's chain, where the outer ones end their walks later.
void PosaDescrizioni(Impaginazione& imp) {
    for (const uint32_t b : imp.ordineChiusura) {
        const ParentesiImpaginata& p = imp.parentesi[b];
        if (p.descrivibile && p.ultimaRiga != Nessuno)
            imp.righe[p.ultimaRiga].descrizione = b;
    }
}

} // namespace

void MisuraColonne(Impaginazione& imp, const RegoleImpaginazione& regole,
                   const MisuraTesto& misura) {
    for (ParentesiImpaginata& p : imp.parentesi)
        p.larghezza = misura(p.etichetta).value_or(0);
    imp.xCampioni = regole.x0;
    imp.xEtichette = regole.campioni ? regole.x0 + regole.h : regole.x0;
    imp.fineEtichette = FineEtichette(imp, misura);
    imp.fineRipetizioni = FineRipetizioni(imp, regole.u);
    imp.xDescrizioni = imp.fineRipetizioni + regole.h;
    PosaParentesi(imp, regole.u);
    PosaDescrizioni(imp);
}

} // namespace teliera
