#include "nota_helpers.h"

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace teliera;
using test::F;
using test::G;

namespace {

// The example note: 34 threads, A 16, B 6, C 6, D 2, E 4.
const char* const Esempio = "4A(2B2C)*3 (1D(2A1E)*2 )*2 4A";

struct Riga {
    // Borrowed text: a literal in the expected tables, or a colour's string inside a result, which
    // must outlive the row.
    const char* colore;
    uint64_t fili;
};

std::vector<Riga> Fili(const FabbisognoFilati& f) {
    std::vector<Riga> out;
    // By reference, because the row keeps the pointer from c_str(): a copy of c would end with
    // each turn and leave it dangling. A temporary result passed inside EXPECT_EQ lives until the
    // comparison is over.
    for (const auto& c : f.Colori)
        out.push_back({c.Colore.c_str(), c.Fili});
    return out;
}

bool operator==(const Riga& a, const Riga& b) {
    // Compares the characters, since a literal and a result hold equal colours at different
    // addresses.
    return std::string(a.colore) == b.colore && a.fili == b.fili;
}

void PrintTo(const Riga& r, std::ostream* os) {
    *os << r.colore << ' ' << r.fili;
}

} // namespace

TEST(Fabbisogno, ThreadsAcrossRepeatTheNoteAndCutTheLast) {
    const auto nota = LeggiNODUX(Esempio);
    const struct {
        // Without a value the note is taken once, 34 threads here. 68 is two whole repeats with
        // nothing cut, and 5 stops at AAAAB.
        std::optional<uint64_t> fili;
        std::vector<Riga> atteso;
    } casi[] = {
        {std::nullopt, {{"A", 16}, {"B", 6}, {"C", 6}, {"D", 2}, {"E", 4}}},
        {68, {{"A", 32}, {"B", 12}, {"C", 12}, {"D", 4}, {"E", 8}}},
        // 2 repeats and AAAA BBCC BBCC.
        {80, {{"A", 36}, {"B", 16}, {"C", 16}, {"D", 4}, {"E", 8}}},
        // 1 repeat and AAAA BBCC BBCC BBCC D AAE: the cut falls in the inner group's first pass.
        {54, {{"A", 22}, {"B", 12}, {"C", 12}, {"D", 3}, {"E", 5}}},
        // Colours the cut does not reach are left out.
        {5, {{"A", 4}, {"B", 1}}},
        {0, {}},
    };
    for (const auto& c : casi) {
        DatiFabbisogno dati;
        dati.Lunghezza = 1;
        dati.Fili = c.fili;
        const FabbisognoFilati f = Fabbisogno(*nota, dati);
        EXPECT_EQ(Fili(f), c.atteso) << c.fili.value_or(34);
        EXPECT_EQ(f.Fili, c.fili.value_or(34));
    }

    // The root's own repeat is a repeat like any other.
    DatiFabbisogno dati;
    dati.Fili = 4;
    // One pass is ABB, so four threads are ABBA: the cut falls in the root's second pass.
    EXPECT_EQ(Fili(Fabbisogno(*G(2, {F(1, "A"), F(2, "B")}), dati)),
              (std::vector<Riga>{{"A", 2}, {"B", 2}}));
}

TEST(Fabbisogno, MetresAndGramsOfAHandWorkedWarp) {
    // 80 threads of 100 m with 5% waste: 105 m a thread. A at 30Nm, B at 50tex, C without a
    // count; D and E take 1/2 Nm and 2000 tex.
    DatiFabbisogno dati;
    dati.Lunghezza = 100;
    dati.Fili = 80;
    dati.Sfrido = 0.05;
    dati.Titoli = {{"A", LeggiTitolo("30Nm")}, {"B", LeggiTitolo("50tex")}};
    FabbisognoFilati f = Fabbisogno(*LeggiNODUX(Esempio), dati);
    ASSERT_EQ(f.Colori.size(), 5u);
    // From the 80-thread split above, A has 36 threads: 36 * 105 = 3780 m, and at 30 metres a gram
    // 126 g. B has 16: 1680 m at 50 grams a kilometre, 84 g.
    const struct {
        double metri;
        std::optional<double> grammi;
    } attesi[] = {
        {3780, 126}, {1680, 84}, {1680, std::nullopt}, {420, std::nullopt}, {840, std::nullopt}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(f.Colori[i].Metri, attesi[i].metri, 1e-9) << f.Colori[i].Colore;
        ASSERT_EQ(f.Colori[i].Grammi.has_value(), attesi[i].grammi.has_value());
        if (attesi[i].grammi) {
            EXPECT_NEAR(*f.Colori[i].Grammi, *attesi[i].grammi, 1e-9) << f.Colori[i].Colore;
        }
    }
    EXPECT_NEAR(f.Metri, 8400, 1e-9);
    // A colour without a count leaves the total weight unknown, not short.
    EXPECT_FALSE(f.Grammi);

    dati.Titoli["C"] = {Titolo::Sistema::Nm, 20};
    dati.Titoli["D"] = {Titolo::Sistema::Nm, 0.5};
    dati.Titoli["E"] = {Titolo::Sistema::Tex, 2000};
    f = Fabbisogno(*LeggiNODUX(Esempio), dati);
    ASSERT_TRUE(f.Grammi);
    // C is 1680 / 20 = 84 g, D 420 / 0.5 = 840 g, E 840 * 2000 / 1000 = 1680 g.
    EXPECT_NEAR(*f.Grammi, 126 + 84 + 84 + 840 + 1680, 1e-9);
}

TEST(Fabbisogno, HugeNoteIsCountedNotExpanded) {
    // 35 trillion threads a repeat; the cut falls five threads into the second.
    const auto nota = LeggiNODUX("(((1A2B)*32767 3C)*32767 )*32767 4D");
    const uint64_t r = 32767;
    // 1A2B is 3 threads under three nested repeats, 3C stands under two, and 4D under none. The
    // 64-bit r keeps the products from overflowing an int.
    const uint64_t ripetizione = 3 * r * r * r + 3 * r * r + 4;
    DatiFabbisogno dati;
    dati.Lunghezza = 2;
    dati.Fili = ripetizione + 5;
    const FabbisognoFilati f = Fabbisogno(*nota, dati);
    // The five threads past the first repeat are ABBAB, which adds 2 to A and 3 to B; C and D are
    // not reached again.
    EXPECT_EQ(Fili(f),
              (std::vector<Riga>{
                  {"A", r * r * r + 2}, {"B", 2 * r * r * r + 3}, {"C", 3 * r * r}, {"D", 4}}));
    EXPECT_EQ(f.Fili, ripetizione + 5);
    EXPECT_DOUBLE_EQ(f.Metri, 2.0 * static_cast<double>(ripetizione + 5));
}

TEST(Fabbisogno, Refusals) {
    const auto nota = LeggiNODUX("1A");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN needs its own cases because every ordered comparison with it is false, so a plain test
    // for a negative value would let it through.
    for (const auto& [lunghezza, sfrido] :
         {std::pair{-1.0, 0.0}, {nan, 0.0}, {inf, 0.0}, {1.0, -0.01}, {1.0, nan}}) {
        DatiFabbisogno dati;
        dati.Lunghezza = lunghezza;
        dati.Sfrido = sfrido;
        EXPECT_THROW(Fabbisogno(*nota, dati), Errore) << lunghezza << ' ' << sfrido;
    }
    // A note without threads has none to repeat; asked for none, it needs nothing.
    const auto vuota = G(1, {G(3, {F(0, "A")})});
    DatiFabbisogno dati;
    dati.Fili = 10;
    EXPECT_THROW(Fabbisogno(*vuota, dati), Errore);
    dati.Fili.reset();
    const FabbisognoFilati f = Fabbisogno(*vuota, dati);
    EXPECT_TRUE(f.Colori.empty());
    EXPECT_EQ(f.Fili, 0u);
}

TEST(Fabbisogno, YarnCounts) {
    const struct {
        const char* testo;
        Titolo::Sistema unita;
        double valore;
    } buoni[] = {{"30Nm", Titolo::Sistema::Nm, 30},
                 {"50tex", Titolo::Sistema::Tex, 50},
                 {"1.5TEX", Titolo::Sistema::Tex, 1.5},
                 {"0.25nm", Titolo::Sistema::Nm, 0.25}};
    for (const auto& c : buoni)
        EXPECT_EQ(LeggiTitolo(c.testo), (Titolo{c.unita, c.valore})) << c.testo;
    for (const char* cattivo :
         {"", "Nm", "30", "30kg", "0Nm", "0.0tex", "-3Nm", ".Nm", "1e3Nm", "3.5.1Nm"})
        EXPECT_THROW(LeggiTitolo(cattivo), Errore) << cattivo;
    EXPECT_DOUBLE_EQ((Titolo{Titolo::Sistema::Nm, 40}).Grammi(1000), 25);
    EXPECT_DOUBLE_EQ((Titolo{Titolo::Sistema::Tex, 40}).Grammi(1000), 40);
}

TEST(Fabbisogno, CountsOfSeveralColours) {
    EXPECT_EQ(LeggiTitoli("A=30Nm,é=50tex,AB=1.5nm"),
              (std::map<std::string, Titolo>{{"A", {Titolo::Sistema::Nm, 30}},
                                             {"é", {Titolo::Sistema::Tex, 50}},
                                             {"AB", {Titolo::Sistema::Nm, 1.5}}}));
    EXPECT_TRUE(LeggiTitoli("").empty());
    // An empty item is refused even at the end, and so is a colour given twice, rather than
    // letting one count win.
    for (const char* cattivo : {"A", "=30Nm", "A=30Nm,", "A=30Nm,,B=2tex", "A=30Nm,A=20Nm", "A=30"})
        EXPECT_THROW(LeggiTitoli(cattivo), Errore) << cattivo;
}

TEST(Fabbisogno, ShrinkageDividesBeforeTheWasteAndPricesMakeACost) {
    // 100 m of warp with 20% shrinkage: 125 m on the loom; 10% waste: 137.5 m a thread. One
    // repeat of the example: A 16 threads = 2200 m, at 30 Nm 73.33 g, at 12 a kg 0.88.
    DatiFabbisogno dati;
    dati.Lunghezza = 100;
    dati.Accorciamento = 0.2;
    dati.Sfrido = 0.1;
    dati.Titoli = LeggiTitoli("A=30Nm,B=2/48Nm");
    dati.Prezzi = {{"A", 12}, {"B", 10}};
    FabbisognoFilati f = Fabbisogno(*LeggiNODUX(Esempio), dati);
    ASSERT_EQ(f.Colori.size(), 5u);
    EXPECT_NEAR(f.Colori[0].Metri, 2200, 1e-9);
    EXPECT_NEAR(*f.Colori[0].Grammi, 2200.0 / 30, 1e-9);
    EXPECT_NEAR(*f.Colori[0].Costo, 0.88, 1e-9);
    // B: 6 x 137.5 = 825 m of 24 Nm resultant = 34.375 g, 0.34375 at 10 a kg.
    EXPECT_NEAR(*f.Colori[1].Costo, 0.34375, 1e-9);
    // C has no count, so neither it nor the whole warp has a cost.
    EXPECT_FALSE(f.Colori[2].Costo);
    EXPECT_FALSE(f.Costo);

    dati.Titoli = LeggiTitoli("A=30Nm,B=2/48Nm,C=50tex,D=30Ne,E=150den");
    dati.Prezzi = {{"A", 12}, {"B", 10}, {"C", 1}, {"D", 1}, {"E", 1}};
    f = Fabbisogno(*LeggiNODUX(Esempio), dati);
    double somma = 0;
    for (const FabbisognoColore& c : f.Colori)
        somma += *c.Costo;
    ASSERT_TRUE(f.Costo);
    EXPECT_NEAR(*f.Costo, somma, 1e-12);

    for (const double cattivo : {-0.1, 1.0, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
        dati.Accorciamento = cattivo;
        EXPECT_THROW(Fabbisogno(*LeggiNODUX(Esempio), dati), Errore) << cattivo;
    }
    dati.Accorciamento = 0;
    dati.Prezzi = {{"A", -1}};
    EXPECT_THROW(Fabbisogno(*LeggiNODUX(Esempio), dati), Errore);
}
