// The screen's layout without a canvas: label texts 10 wide a code point, lines 16 high (15.5
// where the rounding matters), repeat labels 10 wide a code point and 14 high, the labels'
// column at 20. Each place below is worked by hand from those.

#include "nota_helpers.h"
#include "schermo.h"

#include <teliera/filo.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace teliera;
using test::F;
using test::G;

namespace {

struct Schermo {
    std::vector<PassoSchermo> passi;
    std::vector<std::string> etichette;
    std::vector<std::string> didascalie;
    ImpaginazioneSchermo imp;
};

// The label of a thread as the canvas prints it.
FineTesto Fine(const std::string& t) {
    const auto a = t.rfind('\n');
    const float w = 10.0f * static_cast<float>(t.size());
    if (a == std::string::npos)
        return FineTesto{w, 0, 0};
    return FineTesto{w, 1, 10.0f * static_cast<float>(t.size() - a - 1)};
}

void Impagina(Schermo& s, const GruppoPtr& g, float altezzaRiga = 16, float fineEtichette = 40,
              double yInizio = 0, bool radice = true) {
    PercorriSchermo(g, s.passi);
    for (PassoSchermo& p : s.passi) {
        if (p.tipo != PassoCammino::Filo)
            continue;
        p.testo = static_cast<uint32_t>(s.etichette.size());
        s.etichette.push_back(static_cast<const Filo*>(p.oggetto)->Etichetta());
    }
    s.didascalie.reserve(64); // the captions' addresses stand in the layout
    RegoleSchermo r;
    r.xEtichette = 20;
    r.yInizio = yInizio;
    r.altezzaRiga = altezzaRiga;
    r.fineEtichette = fineEtichette;
    r.radice = radice;
    const auto misuraRiga = [&s](uint32_t t) { return Fine(s.etichette[t]); };
    const auto didascalia = [&s](int16_t n) {
        s.didascalie.push_back(n > 1 ? "x" + std::to_string(n) : "...");
        const auto w = static_cast<int32_t>(10 * s.didascalie.back().size());
        return Didascalia{&s.didascalie.back(), w, 14};
    };
    ImpaginaSchermo(s.passi, r, misuraRiga, didascalia, s.imp);
}

} // namespace

// A group between two threads: its bracket right of the labels, its repeat label beside its
// bottom, and the note's content reaching the repeat label's right edge.
TEST(ImpaginazioneSchermo, GruppoTraDueFili) {
    const auto interno = G(3, {F(2, "B"), F(3, "C")});
    const auto nota = G(1, {F(1, "A"), interno, F(4, "D")});
    Schermo s;
    Impagina(s, nota);
    const auto& imp = s.imp;
    ASSERT_EQ(imp.righe.size(), 4u);
    const double y[] = {0, 16, 32, 48};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(imp.righe[k].y, y[k]) << k;
    EXPECT_EQ(imp.righe[0].padre->get(), nota.get());
    EXPECT_EQ(imp.righe[1].padre->get(), interno.get());
    ASSERT_EQ(imp.parentesi.size(), 1u);
    const ParentesiSchermo& p = imp.parentesi[0];
    EXPECT_EQ(p.x, 52); // max(40, 40) + 12
    EXPECT_EQ(p.y1, 16);
    EXPECT_EQ(p.y2, 48);
    EXPECT_EQ(p.sinistra, 58); // a tick further
    EXPECT_EQ(p.alto, 34);     // the description's top too
    EXPECT_EQ(*static_cast<const std::string*>(p.didascalia.testo), "x3");
    EXPECT_TRUE(p.tracciata);
    EXPECT_TRUE(p.sottoRadice);
    EXPECT_EQ(imp.destra, 78);
    EXPECT_EQ(imp.larghezzaEtichette, 20);
}

// Every group is labelled, a bracket is drawn only around more than one item, and a bracket
// stands 12 right of the labels or of what it holds, whichever reaches further.
TEST(ImpaginazioneSchermo, ParentesiEEtichette) {
    const struct {
        const char* nome;
        GruppoPtr nota;
        std::vector<int32_t> x; // in closing order
        std::vector<bool> tracciata;
        std::vector<bool> sottoRadice;
        int32_t destra;
    } casi[] = {
        {"one item", G(1, {G(2, {F(1, "A")})}), {52}, {false}, {true}, 78},
        {"empty group", G(1, {G(5, {})}), {52}, {false}, {true}, 78},
        {"label past the column",
         G(1, {G(2, {F(1, "AAAAAAA"), F(1, "B")})}),
         {112},
         {true},
         {true},
         138},
        {"nested",
         G(1, {G(2, {G(3, {F(1, "A"), F(1, "B")}), F(1, "C")})}),
         {52, 90},
         {true, true},
         {false, true},
         116},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Schermo s;
        Impagina(s, c.nota);
        ASSERT_EQ(s.imp.parentesi.size(), c.x.size());
        for (std::size_t k = 0; k < c.x.size(); ++k) {
            const ParentesiSchermo& p = s.imp.parentesi[k];
            EXPECT_EQ(p.x, c.x[k]) << k;
            EXPECT_EQ(p.sinistra, c.x[k] + 6) << k;
            EXPECT_EQ(p.alto, p.y2 - 14) << k;
            EXPECT_EQ(p.tracciata, c.tracciata[k]) << k;
            EXPECT_EQ(p.sottoRadice, c.sottoRadice[k]) << k;
        }
        EXPECT_EQ(s.imp.destra, c.destra);
    }
}

// The rows follow the canvas's text cursor: a break inside a label takes a line of its own, a
// closed bracket leaves the cursor on its whole-pixel bottom, and a partial redraw starts
// where the cursor stands and prints no descriptions.
TEST(ImpaginazioneSchermo, CursoreDelTesto) {
    const struct {
        const char* nome;
        GruppoPtr nota;
        float altezzaRiga;
        double yInizio;
        bool radice;
        std::vector<double> y;
        int32_t y1, y2, x;
        double yFine;
    } casi[] = {
        {"break in a label",
         G(1, {G(2, {F(1, "A\nBB"), F(1, "C")})}),
         16,
         0,
         true,
         {0, 32},
         0,
         48,
         52,
         48},
        {"fractional lines",
         G(1, {F(1, "A"), G(2, {F(1, "B"), F(1, "C")}), F(1, "D")}),
         15.25f,
         10,
         false,
         {10, 25.25, 40.5, 56},
         25,
         56,
         52,
         71.25},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Schermo s;
        Impagina(s, c.nota, c.altezzaRiga, 40, c.yInizio, c.radice);
        ASSERT_EQ(s.imp.righe.size(), c.y.size());
        for (std::size_t k = 0; k < c.y.size(); ++k)
            EXPECT_EQ(s.imp.righe[k].y, c.y[k]) << k;
        ASSERT_EQ(s.imp.parentesi.size(), 1u);
        EXPECT_EQ(s.imp.parentesi[0].y1, c.y1);
        EXPECT_EQ(s.imp.parentesi[0].y2, c.y2);
        EXPECT_EQ(s.imp.parentesi[0].x, c.x);
        EXPECT_EQ(s.imp.parentesi[0].sottoRadice, c.radice);
        EXPECT_EQ(s.imp.yFine, c.yFine);
    }
}
