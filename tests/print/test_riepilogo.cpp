// The summary after the rows: comment, arrangement, threads per colour, the yarn table.

#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/recording_surface.h>
#include <teliera/stampa.h>

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>

using namespace teliera;
using Tipo = RecordingSurface::Tipo;

namespace {

GruppoPtr Nota() {
    GruppoPtr nota = LeggiNODUX("4A(2B2C)*3 (1D(2A1E)*2 )*2 4A");
    nota->SetCommento("Ordito a quadri");
    nota->SetDisposizione("Pettine 12/2");
    return nota;
}

// The lines of text of one page, fields of a line joined by blanks, from the top.
std::vector<std::string> Righe(const RecordingSurface& s, int pagina = 1) {
    std::vector<RecordingSurface::Operazione> testi;
    for (const auto& op : s.Operazioni(Tipo::Testo))
        if (op.pagina == pagina)
            testi.push_back(op);
    std::stable_sort(testi.begin(), testi.end(),
                     [](const auto& a, const auto& b) { return a.y1 < b.y1; });
    std::vector<std::string> righe;
    float y = -1;
    for (const auto& op : testi) {
        if (op.y1 != y)
            righe.emplace_back();
        else
            righe.back() += ' ';
        righe.back() += op.testo;
        y = op.y1;
    }
    return righe;
}

} // namespace

TEST(Riepilogo, FollowsTheRows) {
    OpzioniStampa opzioni;
    opzioni.Riepilogo = true;
    opzioni.Colori = {{"A", {255, 0, 0}}, {"D", {0, 0, 255}}};
    DatiFabbisogno filati;
    filati.Lunghezza = 100;
    filati.Fili = 80;
    filati.Sfrido = 0.05;
    filati.Titoli = {{"A", {Titolo::Sistema::Nm, 30}}, {"B", {Titolo::Sistema::Tex, 50}}};
    opzioni.Filati = filati;
    RecordingPictureBox s(1000, 100);
    Stampa(s, "", QImage(), Nota(), opzioni);

    std::vector<std::string> righe = Righe(s);
    // The seven rows of the list, with their repeat labels and descriptions, come first.
    ASSERT_GT(righe.size(), 7u);
    righe.erase(righe.begin(), righe.begin() + 7);
    const std::vector<std::string> attese = {
        "Commento: Ordito a quadri",
        "Disposizione: Pettine 12/2",
        "Fili per colore",
        "A 16",
        "B 6",
        "C 6",
        "D 2",
        "E 4",
        "Totale 34",
        "Filato per 100.0 m di ordito, sfrido 5.0%",
        "Colore Fili Metri Grammi",
        "A 36 3780.0 126.0",
        "B 16 1680.0 84.0",
        "C 16 1680.0 -",
        "D 4 420.0 -",
        "E 8 840.0 -",
        "Totale 80 8400.0 -",
    };
    EXPECT_EQ(righe, attese);

    // A swatch beside A and D of the threads per colour, after the list's four (3 rows of A,
    // 1 of D).
    EXPECT_EQ(s.Operazioni(Tipo::Immagine).size(), 4u + 2u);
    // The box grew to hold the last line; the text position is under it.
    const float ultima = s.Operazioni(Tipo::Testo).back().y1;
    EXPECT_GE(s.ScaleHeight(), ultima + 20);
    EXPECT_FLOAT_EQ(s.CurrentY(), ultima + 20);
    EXPECT_FLOAT_EQ(s.CurrentX(), 0);
}

TEST(Riepilogo, FiguresInALocaleSayWhatTheyCount) {
    OpzioniStampa opzioni;
    opzioni.Riepilogo = true;
    opzioni.Locale = QLocale(QLocale::Italian, QLocale::Italy);
    DatiFabbisogno filati;
    filati.Lunghezza = 100;
    filati.Fili = 6800;
    filati.Sfrido = 0.05;
    filati.Titoli = {{"A", {Titolo::Sistema::Nm, 30}}, {"B", {Titolo::Sistema::Nm, 48, 2}}};
    opzioni.Filati = filati;
    RecordingPictureBox s(1000, 100);
    StampaRiepilogo(s, 0, "", QImage(), *Nota(), opzioni);
    const std::vector<std::string> righe = Righe(s);
    // 200 repeats: 3,200 threads of A at 105 m each, 30 Nm: 11.2 kg; B 1,200 threads of two
    // plies of 48 Nm (24 Nm): 5.25 kg; C has no count.
    for (const char* attesa :
         {"Fili per colore, in una ripetizione della nota", "Totale 34",
          "Filato per tutto l'ordito: 6.800 fili da 100,0 m, sfrido 5,0%", "Colore Fili Metri Peso",
          "A 3.200 336.000,0 11,20 kg", "B 1.200 126.000,0 5,25 kg", "C 1.200 126.000,0 -",
          "D 400 42.000,0 -", "Totale 6.800 714.000,0 -"})
        EXPECT_NE(std::find(righe.begin(), righe.end(), attesa), righe.end()) << attesa;

    // Under a kilogram the weight stays in grams.
    filati.Fili = 80;
    opzioni.Filati = filati;
    RecordingPictureBox piccola(1000, 100);
    StampaRiepilogo(piccola, 0, "", QImage(), *Nota(), opzioni);
    const std::vector<std::string> poche = Righe(piccola);
    EXPECT_NE(std::find(poche.begin(), poche.end(), "A 36 3.780,0 126,0 g"), poche.end());
}

TEST(Riepilogo, BreaksPagesLikeTheRows) {
    OpzioniStampa opzioni;
    opzioni.Riepilogo = true;
    // Pages of 12 lines of 20: the header, the rows, then the summary over further pages.
    RecordingPrinter s(1000, 240);
    Stampa(s, "Art", QImage(), Nota(), opzioni);
    ASSERT_GE(s.Page(), 2);
    for (const auto& op : s.Operazioni(Tipo::Testo))
        EXPECT_LE(op.y1 + 20, 240) << op.testo << " on page " << op.pagina;
    const std::vector<std::string> ultima = Righe(s, s.Page());
    ASSERT_FALSE(ultima.empty());
    EXPECT_EQ(ultima.back(), "Totale 34");
    EXPECT_EQ(ultima.front().rfind("Scheda articolo", 0), 0u) << ultima.front();
}

TEST(Riepilogo, TheLegendNamesEachLettersYarnAndCount) {
    GruppoPtr nota = Nota();
    Filato a, d;
    a.Lettera = "A";
    a.Nome = "Cotone blu notte";
    a.Titolo = LeggiTitolo("2/48Nm");
    a.Colore = 0x1F2A5C;
    d.Lettera = "D";
    d.Titolo = LeggiTitolo("30Ne");
    nota->SetFilati({a, d});
    OpzioniStampa opzioni;
    opzioni.Colori = ColoriDellaNota(*nota); // as the control and the command give them
    RecordingPictureBox s(1000, 100);
    StampaRiepilogo(s, 0, "", QImage(), *nota, opzioni);
    const std::vector<std::string> attese = {"Commento: Ordito a quadri",
                                             "Disposizione: Pettine 12/2",
                                             "Fili per colore",
                                             "A 16 Cotone blu notte 2/48Nm",
                                             "B 6",
                                             "C 6",
                                             "D 2 30Ne",
                                             "E 4",
                                             "Totale 34"};
    EXPECT_EQ(Righe(s), attese);
    // A's swatch alone, in the note's own colour.
    ASSERT_EQ(s.Operazioni(Tipo::Immagine).size(), 1u);
}
