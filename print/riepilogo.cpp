// The summary after a printout's rows: what a technician reads before ordering yarn, as lines
// of text in columns, each line free to start a new page.

#include "campione_stampa.h"
#include "righe_pagina.h"
#include "salta.h"

#include <teliera/common.h>
#include <teliera/gruppo.h>
#include <teliera/stampa.h>

#include <charconv>
#include <vector>

namespace teliera {

namespace {

std::string UnDecimale(double v) {
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 1);
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

} // namespace

void StampaRiepilogo(Surface& Dest, float x0, std::string_view Articolo, const QImage& Logo,
                     const Gruppo& nota, const OpzioniStampa& opzioni) {
    Righe righe(Dest, x0, Articolo, Logo);
    const float h = righe.Altezza();
    const float spazio = h;
    righe.Nuova();
    righe.Testo("Commento: " + nota.Commento());
    righe.Testo("Disposizione: " + nota.Disposizione());

    // Threads per colour: a swatch's square, the colour, the count right-aligned.
    righe.Nuova();
    righe.Campi({{0.f, "Fili per colore"}});
    const TotaliFili totali = nota.Totali();
    std::vector<std::string> colori{"Totale"}, fili{std::to_string(totali.Totale)};
    for (const TotaleColore& c : totali.Colori) {
        colori.push_back(c.Colore);
        fili.push_back(std::to_string(c.Fili));
    }
    const float xColore = h;
    const float xFili = xColore + Largo(Dest, colori) + spazio + Largo(Dest, fili);
    for (const TotaleColore& c : totali.Colori) {
        const float y = righe.Campi({{xColore, c.Colore}, {-xFili, std::to_string(c.Fili)}});
        Salta([&] { StampaCampione(Dest, opzioni.Colori, c.Colore, x0, y, h); });
    }
    righe.Campi({{xColore, "Totale"}, {-xFili, std::to_string(totali.Totale)}});

    if (opzioni.Filati) {
        const FabbisognoFilati f = Fabbisogno(nota, *opzioni.Filati);
        const auto grammi = [](const std::optional<double>& g) {
            return g ? UnDecimale(*g) : std::string("-");
        };
        std::vector<std::vector<std::string>> tabella{{"Colore", "Fili", "Metri", "Grammi"}};
        for (const FabbisognoColore& c : f.Colori)
            tabella.push_back(
                {c.Colore, std::to_string(c.Fili), UnDecimale(c.Metri), grammi(c.Grammi)});
        tabella.push_back(
            {"Totale", std::to_string(f.Fili), UnDecimale(f.Metri), grammi(f.Grammi)});
        // Column k ends at x[k]: the colour left-aligned, the figures right-aligned.
        float x[4] = {};
        for (std::size_t k = 0; k < 4; ++k) {
            std::vector<std::string> colonna;
            for (const auto& r : tabella)
                colonna.push_back(r[k]);
            x[k] = (k == 0 ? 0 : x[k - 1] + spazio) + Largo(Dest, colonna);
        }
        righe.Nuova();
        righe.Campi(
            {{0.f, "Filato per " + UnDecimale(opzioni.Filati->Lunghezza) + " m di ordito, sfrido " +
                       UnDecimale(opzioni.Filati->Sfrido * 100) + "%"}});
        for (const auto& r : tabella)
            righe.Campi({{0.f, r[0]}, {-x[1], r[1]}, {-x[2], r[2]}, {-x[3], r[3]}});
    }
    righe.Fine();
}

} // namespace teliera
