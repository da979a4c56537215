// The warping plan on paper: what the technician sets up at the creel and what the warper ticks
// off along one section, in lines that go on from page to page under the article header.

#include "campione_stampa.h"
#include "righe_pagina.h"

#include <teliera/gruppo.h>
#include <teliera/stampa_orditura.h>
#include <teliera/testo_orditura.h>

namespace teliera {

namespace {

using std::to_string;

// A box to tick, a little smaller than the line and centred in its square.
void Casella(Surface& d, float x, float y, float lato) {
    // The margin m is a fifth of the side, so with lato 10 at the origin the box runs from 2 to 8
    // both ways.
    const float m = lato * 0.2f, a = x + m, b = y + m, c = x + lato - m, e = y + lato - m;
    d.Line(a, b, c, b, 0);
    d.Line(c, b, c, e, 0);
    d.Line(c, e, a, e, 0);
    d.Line(a, e, a, b, 0);
}

void Ingressi(Righe& righe, Surface& d, const PianoOrditura& p) {
    const auto ingressi = IngressiOrditura(p);
    std::vector<std::string> nomi;
    for (const auto& [nome, valore] : ingressi)
        nomi.push_back(nome + ":");
    // All the labels are gathered and measured before the first line is written, because the
    // values share one column whose start depends on every name.
    const float x = Largo(d, nomi) + righe.Altezza();
    for (const auto& [nome, valore] : ingressi)
        righe.Campi({{0.f, nome + ":"}, {x, valore}});
}

void TabellaSezioni(Righe& righe, Surface& d, const PianoOrditura& p) {
    // The headings are row zero of the same table, so FineColonne measures them together with the
    // figures and the loop below prints them like any other row.
    std::vector<std::vector<std::string>> t{
        {p.Diretta ? "Subbio" : "Sezione", "Fili", "Da", "A", "Larghezza", "Cantra"}};
    // The last cell says whose creel is used: a section whose Cantra is its own number shows
    // "propria", while section 5 with Cantra 2 shows "come 2". A section without a width gets a
    // dash.
    for (const SezioneOrditura& s : p.Sezioni)
        t.push_back({to_string(s.Numero), to_string(s.Fili), to_string(s.Primo),
                     to_string(s.Ultimo),
                     s.Larghezza ? UnDecimaleOrditura(*s.Larghezza) + " cm" : "-",
                     s.Cantra == s.Numero ? "propria" : "come " + to_string(s.Cantra)});
    // Column k ends at x[k], figures right-aligned; the creel column starts after the last.
    const float spazio = righe.Altezza();
    const std::vector<float> x = FineColonne(d, t, spazio);
    // The sign carries the alignment: a negative position is where the text ends, a positive one
    // where it starts.
    for (const auto& r : t)
        righe.Campi({{-x[0], r[0]},
                     {-x[1], r[1]},
                     {-x[2], r[2]},
                     {-x[3], r[3]},
                     {-x[4], r[4]},
                     {x[4] + spazio, r[5]}});
}

void Cantra(Righe& righe, Surface& d, const PianoOrditura& p, const SezioneOrditura& s,
            const MappaColori& colori) {
    const float h = righe.Altezza();
    const CantraOrditura& c = p.CantraDi(s);
    // The bracket stays open here because the metres may still be added inside it: section 2
    // feeding three sections starts as "Cantra della sezione 2 (per 3 sezioni", and the closing
    // bracket comes with the line itself.
    std::string titolo = "Cantra " + std::string(p.Diretta ? "del subbio " : "della sezione ") +
                         to_string(s.Numero) + " (per " + to_string(c.Sezioni) +
                         (p.Diretta ? (c.Sezioni == 1 ? " subbio" : " subbi")
                                    : (c.Sezioni == 1 ? " sezione" : " sezioni"));
    if (const auto metri = p.MetriRocca(s))
        titolo += ", " + UnDecimaleOrditura(*metri) + " m per rocca";
    righe.Nuova();
    righe.Campi({{0.f, titolo + ")"}});
    std::vector<std::string> nomi{"Colore", "Totale"}, numeri{"Rocche", to_string(s.Fili)};
    // Every colour of the plan is measured, even one with no cones here, along with the heading
    // and the total, so the columns fit all the lines below.
    for (std::size_t k = 0; k < p.Colori.size(); ++k) {
        nomi.push_back(p.Colori[k]);
        numeri.push_back(to_string(c.Rocche[k]));
    }
    // The first line height leaves room for the colour sample, the second is the gap before the
    // right-aligned numbers.
    const float xNumero = h + Largo(d, nomi) + h + Largo(d, numeri);
    righe.Campi({{h, "Colore"}, {-xNumero, "Rocche"}});
    // Rocche runs parallel to p.Colori, so k must mean the same colour in both. Colours this creel
    // does not use get no line.
    for (std::size_t k = 0; k < p.Colori.size(); ++k) {
        if (c.Rocche[k] == 0)
            continue;
        // The sample is drawn at the y Campi returns, not at one worked out beforehand, so it
        // stays beside its text when the line falls on a new page.
        const float y = righe.Campi({{h, p.Colori[k]}, {-xNumero, to_string(c.Rocche[k])}});
        StampaCampione(d, colori, p.Colori[k], righe.X0(), y, h);
    }
    // The total is the section's thread count, not a sum of the lines above.
    righe.Campi({{h, "Totale"}, {-xNumero, to_string(s.Fili)}});
}

void ListaFili(Righe& righe, Surface& d, const Gruppo& nota, const PianoOrditura& p,
               const SezioneOrditura& s, const MappaColori& colori) {
    const float h = righe.Altezza();
    righe.Nuova();
    righe.Campi({{0.f, "Fili " + std::string(p.Diretta ? "del subbio " : "della sezione ") +
                           to_string(s.Numero) + ", come l'orditore li segue"}});
    const std::vector<CorsaOrditura> corse = CorseSezione(nota, p, s);
    // The thread count stands for the longest number in the list: with 120 threads the range
    // column is measured on "120–120" and the last one on "120 fili".
    const std::string ultimo = to_string(s.Fili);
    const float xFine = h * 2 + Largo(d, {ultimo + "\u2013" + ultimo});
    // These two line heights hold the sample, which is one line high and starts half a line after
    // xFine, leaving half a line free on either side.
    const float xColore = xFine + h * 2;
    const float xFili = xColore + Largo(d, p.Colori) + h + Largo(d, {ultimo + " fili"});
    for (const CorsaOrditura& c : corse) {
        // Both ends belong to the run: 5 to 8 is 4 threads, and 5 to 5 is 1, shown as a single
        // number with "filo".
        const uint64_t n = c.Ultimo - c.Primo + 1;
        const std::string da = c.Primo == c.Ultimo
                                   ? to_string(c.Primo)
                                   : to_string(c.Primo) + "\u2013" + to_string(c.Ultimo);
        const float y = righe.Campi({{-xFine, da},
                                     {xColore, c.Colore},
                                     {-xFili, to_string(n) + (n == 1 ? " filo" : " fili")}});
        Casella(d, righe.X0(), y, h);
        StampaCampione(d, colori, c.Colore, righe.X0() + xFine + h * 0.5f, y, h);
    }
}

} // namespace

// Prints title, inputs, section table, creels and thread list through one Righe, which carries the
// position on the page from one part to the next. The plan must have at least one section, since
// the thread list is that of the first.
void StampaPianoOrditura(Surface& Dest, float x0, std::string_view Articolo, const QImage& Logo,
                         const Gruppo& nota, const PianoOrditura& piano,
                         const MappaColori& colori) {
    Righe righe(Dest, x0, Articolo, Logo);
    righe.Campi({{0.f, piano.Diretta ? "Piano di orditura diretta" : "Piano di orditura"}});
    righe.Nuova();
    Ingressi(righe, Dest, piano);
    righe.Nuova();
    TabellaSezioni(righe, Dest, piano);
    // A creel shared by several sections is printed once, under the section that owns it: with
    // Cantra 1, 1, 3 the creels of sections 1 and 3 appear.
    for (const SezioneOrditura& s : piano.Sezioni)
        if (s.Cantra == s.Numero)
            Cantra(righe, Dest, piano, s, colori);
    ListaFili(righe, Dest, nota, piano, piano.Sezioni.front(), colori);
    righe.Fine();
}

} // namespace teliera
