#pragma once

// Random notes with a fixed seed, for the properties of the text forms and of the compression.

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace test {

/// The shape of the random notes.
struct FormaCasuale {
    int vociMassime = 200;                                         ///< entries: 1 to this many
    int profondita = 3;                                            ///< deepest nesting of groups
    std::vector<std::string> colori{"A", "B", "C", "D", "E", "F"}; ///< one picked per entry
    int numeroMinimo = 1, numeroMassimo = 12;                      ///< threads per entry
    int ripetizioneMinima = 2, ripetizioneMassima = 6;             ///< repeats per group
    bool gruppiVuoti = false;  ///< whether some groups are left without items
    bool vociDistinte = false; ///< whether neighbouring entries of a group differ in colour
};

namespace dettaglio {

inline int Tra(std::mt19937& rng, int da, int a) {
    return std::uniform_int_distribution<int>(da, a)(rng);
}

// Fills g with `voci` entries, some of them in nested groups.
inline void Riempi(std::mt19937& rng, const FormaCasuale& f, teliera::Gruppo& g, int voci,
                   int livello) {
    const std::string* ultimo = nullptr; // colour of the item before, when it is an entry
    while (voci > 0) {
        if (f.gruppiVuoti && Tra(rng, 0, 15) == 0) {
            auto vuoto = teliera::Gruppo::Nuovo();
            vuoto->SetRipetizione(static_cast<int16_t>(Tra(rng, 0, 4)));
            g.AggiungiGruppo(vuoto);
        }
        if (livello < f.profondita && voci > 1 && Tra(rng, 0, 3) == 0) {
            const int dentro = Tra(rng, 1, std::min(voci, 10));
            auto figlio = teliera::Gruppo::Nuovo();
            g.AggiungiGruppo(figlio);
            figlio->SetRipetizione(
                static_cast<int16_t>(Tra(rng, f.ripetizioneMinima, f.ripetizioneMassima)));
            Riempi(rng, f, *figlio, dentro, livello + 1);
            voci -= dentro;
            ultimo = nullptr;
        } else {
            const std::string* colore;
            do
                colore = &f.colori[Tra(rng, 0, static_cast<int>(f.colori.size()) - 1)];
            while (f.vociDistinte && ultimo && *ultimo == *colore && f.colori.size() > 1);
            ultimo = colore;
            g.AggiungiNuovoFilo(static_cast<int16_t>(Tra(rng, f.numeroMinimo, f.numeroMassimo)),
                                *colore);
            --voci;
        }
    }
}

} // namespace dettaglio

/// A random note: entries of the given colours, some nested in repeated groups.
inline teliera::GruppoPtr NotaCasuale(std::mt19937& rng, const FormaCasuale& f = {}) {
    auto radice = teliera::Gruppo::Nuovo();
    dettaglio::Riempi(rng, f, *radice, dettaglio::Tra(rng, 1, f.vociMassime), 0);
    return radice;
}

} // namespace test
