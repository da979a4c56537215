// The layout of a printout, without a surface: texts 10 wide a code point, rows 20 high, gaps
// of 1, so each column below is worked by hand from the labels ("1A" and "x3" are 20 wide).

#include "impaginazione.h"
#include "nota_helpers.h"

#include <gtest/gtest.h>

using namespace teliera;
using test::F;
using test::G;

namespace {

Impaginazione Layout(const GruppoPtr& base, bool campioni = false) {
    RegoleImpaginazione regole;
    regole.h = 20;
    regole.campioni = campioni;
    return Impagina(base, regole, [](std::string_view t) -> std::optional<float> {
        return 10.0f * static_cast<float>(t.size());
    });
}

TEST(Impaginazione, ColonneDiUnGruppoTraDueFili) {
    const auto interno = G(3, {F(2, "B"), F(3, "C")});
    const auto nota = G(1, {F(1, "A"), interno, F(4, "D")});
    for (const bool campioni : {false, true}) {
        SCOPED_TRACE(campioni);
        const Impaginazione imp = Layout(nota, campioni);
        const float xe = campioni ? 20 : 0; // a square for the swatch
        ASSERT_EQ(imp.righe.size(), 4u);
        ASSERT_EQ(imp.parentesi.size(), 1u);
        EXPECT_EQ(imp.righe[0].parentesi, Nessuno);
        EXPECT_EQ(imp.righe[1].parentesi, 0u);
        EXPECT_EQ(imp.righe[2].descrizione, 0u) << "the last row of a group of the base";
        EXPECT_EQ(imp.righe[1].descrizione, Nessuno);
        const ParentesiImpaginata& p = imp.parentesi[0];
        EXPECT_EQ(p.gruppo, interno.get());
        EXPECT_EQ(p.primaRiga, 1u);
        EXPECT_EQ(p.ultimaRiga, 2u);
        EXPECT_EQ(p.etichetta, "x3");
        EXPECT_EQ(imp.xEtichette, xe);
        EXPECT_EQ(imp.fineEtichette, xe + 20);
        EXPECT_EQ(p.x, xe + 20 + 2);                  // two gaps right of the labels
        EXPECT_EQ(imp.fineRipetizioni, xe + 20 + 23); // three gaps and the repeat label
        EXPECT_EQ(imp.xDescrizioni, xe + 63);         // one square further
    }
}

// A bracket reached by a thread first in its group clears the repeat labels inside it; one
// whose first item is a group without threads stands right of the labels.
TEST(Impaginazione, ColonnaDellaParentesiEsterna) {
    const struct {
        const char* nome;
        GruppoPtr nota;
        float xEsterna;
    } casi[] = {
        {"thread first", G(1, {G(2, {F(1, "D"), G(3, {F(1, "B"), F(1, "C")})})}), 45},
        {"inner group first", G(1, {G(2, {G(3, {F(1, "B"), F(1, "C")}), F(1, "D")})}), 45},
        {"empty group first", G(1, {G(2, {G(3, {}), F(1, "D")})}), 22},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Impaginazione imp = Layout(c.nota);
        ASSERT_EQ(imp.parentesi.size(), 2u);
        EXPECT_EQ(imp.parentesi[0].x, c.xEsterna);
        EXPECT_EQ(imp.ordineChiusura, (std::vector<uint32_t>{1, 0}));
    }
}

// A group printed as the base: the group above it shows its bracket from the base's first row
// only when no thread comes before the base there, to its last only when none comes after; a
// back link to a group that does not hold the base gives that bracket no row.
TEST(Impaginazione, GruppiSopraLaBase) {
    constexpr uint32_t N = Nessuno;
    const struct {
        const char* nome;
        bool primaFilo, dopoFilo, legameVero;
        uint32_t prima, ultima;
    } casi[] = {
        {"threads on both sides", true, true, true, N, N},
        {"thread after", false, true, true, 0, N},
        {"thread before", true, false, true, N, 0},
        {"alone", false, false, true, 0, 0},
        {"stale back link", false, false, false, N, N},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto base = G(3, {F(1, "B")});
        const auto sopra = G(2, {});
        if (c.primaFilo)
            sopra->Aggiungi(G(1, {F(5, "P")}));
        sopra->Aggiungi(c.legameVero ? base : G(4, {}));
        if (c.dopoFilo)
            sopra->Aggiungi(F(1, "C"));
        const auto nota = G(1, {F(1, "A"), sopra});
        base->SetPadre(sopra);
        const Impaginazione imp = Layout(base);
        ASSERT_EQ(imp.sopra, (std::vector<GruppoPtr>{base, sopra}));
        ASSERT_EQ(imp.righe.size(), 1u);
        ASSERT_EQ(imp.parentesi.size(), 2u);
        const ParentesiImpaginata& esterna = imp.parentesi[0];
        EXPECT_EQ(esterna.gruppo, sopra.get());
        EXPECT_EQ(imp.parentesi[1].esterna, 0u);
        EXPECT_EQ(imp.parentesi[1].primaRiga, 0u);
        EXPECT_EQ(esterna.primaRiga, c.prima);
        EXPECT_EQ(esterna.ultimaRiga, c.ultima);
    }
}

} // namespace
