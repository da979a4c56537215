#include "nota_helpers.h"
#include "note_casuali.h"

#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>

#include <gtest/gtest.h>

#include <map>

using namespace teliera;
using test::F;
using test::G;

namespace {

// The totals found by walking the expansion one thread at a time (single-character colours).
TotaliFili Contati(const std::string& sviluppo) {
    TotaliFili out;
    for (char c : sviluppo) {
        auto it = std::find_if(out.Colori.begin(), out.Colori.end(),
                               [&](const TotaleColore& t) { return t.Colore[0] == c; });
        if (it == out.Colori.end())
            out.Colori.push_back({std::string(1, c), 1});
        else
            ++it->Fili;
        ++out.Totale;
    }
    return out;
}

} // namespace

TEST(Totali, SmallNotesMatchTheirExpansion) {
    const struct {
        const char* nome;
        GruppoPtr nota;
        TotaliFili totali;
    } casi[] = {
        {"one group",
         G(1, {F(2, "A"), G(4, {F(1, "B"), F(1, "C")}), F(5, "D")}),
         {{{"A", 2}, {"B", 4}, {"C", 4}, {"D", 5}}, 15}},
        {"first appearance skips what does not expand",
         G(1, {G(0, {F(3, "A")}), F(0, "C"), F(-2, "C"), F(1, "B"), F(1, "A"), F(2, "C")}),
         {{{"B", 1}, {"A", 1}, {"C", 2}}, 4}},
        {"colours as stored, threads not bytes",
         G(1, {F(3, "Ab"), F(2, " "), F(4, ""), F(1, "é")}),
         {{{"Ab", 3}, {" ", 2}, {"é", 1}}, 6}},
        {"empty", Gruppo::Nuovo(), {{}, 0}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.nota->Totali(), c.totali) << c.nome;

    // The root's own repeat counts as any group's.
    auto radice = G(1, {F(1, "A"), G(3, {F(2, "B")})});
    radice->SetRipetizione(2);
    EXPECT_EQ(radice->Totali(), (TotaliFili{{{"A", 2}, {"B", 12}}, 14}));
    radice->SetRipetizione(-1);
    EXPECT_EQ(radice->Totali(), TotaliFili{});
}

TEST(Totali, RandomNotesMatchCountingTheExpansion) {
    std::mt19937 rng(5);
    test::FormaCasuale forma;
    forma.vociMassime = 40;
    forma.numeroMinimo = -2;
    forma.ripetizioneMinima = -1;
    forma.gruppiVuoti = true;
    for (int i = 0; i < 200; ++i) {
        auto nota = test::NotaCasuale(rng, forma);
        ASSERT_EQ(nota->Totali(), Contati(nota->Sviluppo())) << nota->ToNODUX();
    }
}

TEST(Totali, HugeNoteByHand) {
    // 35 trillion threads, far past any expansion that could be built.
    auto nota = LeggiNODUX("(((1A2B)*32767 3C)*32767 )*32767 4D");
    const uint64_t r = 32767;
    EXPECT_EQ(nota->Totali(),
              (TotaliFili{{{"A", r * r * r}, {"B", 2 * r * r * r}, {"C", 3 * r * r}, {"D", 4}},
                          3 * r * r * r + 3 * r * r + 4}));
}

TEST(Totali, PastSixtyFourBitsIsAnOverflow) {
    // 32767^5 threads do not fit 64 bits (32767^4 do).
    auto quattro = LeggiNODUX("((((1A)*32767 )*32767 )*32767 )*32767 ");
    EXPECT_EQ(quattro->Totali().Totale, 32767ull * 32767 * 32767 * 32767);
    EXPECT_THROW(LeggiNODUX("(((((1A)*32767 )*32767 )*32767 )*32767 )*32767 ")->Totali(),
                 ErroreOverflow);
    // The per-colour counts fit, their sum does not.
    EXPECT_THROW(LeggiNODUX("((((9A9B)*32767 )*32767 )*32767 )*32767 ")->Totali(), ErroreOverflow);
    // A factor that is too large alone is no error while no thread stands under it.
    auto vuota = LeggiNODUX("(((((0A)*32767 )*32767 )*32767 )*32767 )*32767 1B");
    EXPECT_EQ(vuota->Totali(), (TotaliFili{{{"B", 1}}, 1}));
}
