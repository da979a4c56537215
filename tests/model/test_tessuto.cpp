/*
 * Checks how a weave pattern and two notes become a stretch of cloth. An Armatura says at which
 * crossings the warp is lifted; a Tessuto expands one note into warp threads and one into weft
 * picks, repeats them to the asked size, and takes the colour of a crossing from whichever thread
 * shows. Threads and crossings are held as indexes into the cloth's colour list, so the helpers
 * below turn them back into letters that can be compared as text.
 */
#include "nota_helpers.h"

#include <teliera/armatura.h>
#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/tessuto.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace teliera;
using test::F;
using test::G;

namespace {

// One repeat of a weave as text: a line per pick, '1' where the warp shows.
std::vector<std::string> Tabella(const Armatura& a) {
    std::vector<std::string> righe;
    for (int t = 0; t < a.Trame(); ++t) {
        std::string riga;
        for (int f = 0; f < a.Fili(); ++f)
            riga += a.Alza(static_cast<uint64_t>(f), static_cast<uint64_t>(t)) ? '1' : '0';
        righe.push_back(riga);
    }
    return righe;
}

// The letters of a stretch: a line per pick.
std::vector<std::string> Colori(const Tessuto& t) {
    std::vector<std::string> righe;
    // Colore(x, y) gives an index, which has to go through t.Colori() to become a letter.
    for (std::size_t y = 0; y < t.Trame(); ++y) {
        std::string riga;
        for (std::size_t x = 0; x < t.Fili(); ++x)
            riga += t.Colori()[t.Colore(x, y)];
        righe.push_back(riga);
    }
    return righe;
}

} // namespace

TEST(Armatura, RepeatsAndWarpShare) {
    const struct {
        const char* nome;
        std::vector<std::string> tabella;
        int mostra, su; // the share of crossings where the warp shows
    } casi[] = {
        {"tela", {"10", "01"}, 1, 2},
        {"saia2/2", {"1100", "0110", "0011", "1001"}, 1, 2},
        {"saia2/1", {"110", "011", "101"}, 2, 3},
        {"saia3/1", {"1110", "0111", "1011", "1101"}, 3, 4},
        {"panama2/2", {"1100", "1100", "0011", "0011"}, 1, 2},
        {"raso5", {"01111", "11011", "11110", "10111", "11101"}, 4, 5},
    };
    // An assertion that stops the test, since the loop below indexes Nomi() by the position in
    // this table; a weave added to the library needs its row here, in the same order.
    ASSERT_EQ(Armatura::Nomi().size(), std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        EXPECT_EQ(Armatura::Nomi()[i], c.nome);
        const Armatura a = Armatura::DaNome(c.nome);
        EXPECT_EQ(a.Nome(), c.nome);
        EXPECT_EQ(Tabella(a), c.tabella) << c.nome;
        // Over a stretch that every repeat tiles, far from the origin, the rows given by Riga
        // agree with Alza.
        int alzate = 0;
        const uint64_t da = 1'000'000'000'000ull;
        // 60 is a common multiple of the repeat sizes 2, 3, 4 and 5, so 60 by 60 crossings hold
        // whole repeats wherever the stretch begins.
        for (uint64_t t = da; t < da + 60; ++t)
            for (uint64_t f = da; f < da + 60; ++f) {
                alzate += a.Alza(f, t);
                ASSERT_EQ(a.Riga(static_cast<int>(t % a.Trame()))[f % a.Fili()], a.Alza(f, t));
            }
        // Multiplied across to stay in whole numbers: saia2/1 lifts 2400 of the 3600 crossings,
        // and 2400 * 3 equals 3600 * 2.
        EXPECT_EQ(alzate * c.su, 3600 * c.mostra) << c.nome;
    }
    // A name has to match in full and in case: neither the start of a name nor its capitals will
    // do.
    EXPECT_THROW(Armatura::DaNome("saia"), Errore);
    EXPECT_THROW(Armatura::DaNome("TELA"), Errore);
}

TEST(Tessuto, CrossingsShowWarpWhereLifted) {
    // Warp AABCBC repeated and cut at 8, weft D E E; tela lifts the warp where column and row
    // have the same parity.
    const auto ordito = LeggiNODUX("2A(1B1C)*2");
    const auto trama = LeggiNODUX("1D2E");
    // The colour list takes the warp's colours first and then the weft's. In row 0 the even
    // columns show the warp A A B C B C A A and the odd ones the pick D, hence ADBDBDAD.
    const Tessuto t(*ordito, *trama, Armatura::DaNome("tela"), 8, 4);
    EXPECT_EQ(t.Colori(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(Colori(t),
              (std::vector<std::string>{"ADBDBDAD", "EAECECEA", "AEBEBEAE", "DADCDCDA"}));
    EXPECT_EQ(t.Intreccio().Nome(), "tela");
}

TEST(Tessuto, ThreadOrderFollowsTheExpansion) {
    const struct {
        const char* nome;
        GruppoPtr nota;
        std::size_t fili;
        std::string atteso;
    } casi[] = {
        {"root repeat and cut", G(2, {F(1, "A"), F(2, "B")}), 7, "A|B|B|A|B|B|A"},
        {"what does not expand is skipped",
         G(1, {G(0, {F(3, "C")}), F(0, "C"), F(-1, "C"), F(2, ""), G(2, {F(1, "A")})}), 3, "A|A|A"},
        // Empty groups repeated 32767 times over are walked once, not 32767² times.
        {"empty groups", G(1, {G(32767, {G(32767, {})}), F(1, "A"), G(32767, {G(32767, {})})}), 3,
         "A|A|A"},
        {"colours of several characters", G(1, {F(1, "Ab"), F(1, "é")}), 3, "Ab|é|Ab"},
    };
    for (const auto& c : casi) {
        const Tessuto t(*c.nota, *c.nota, Armatura::DaNome("tela"), c.fili, 1);
        std::string letto;
        // Joined with a bar because a colour may be longer than one character: "Ab|é" could not be
        // told from three colours otherwise.
        for (uint32_t i : t.Ordito())
            letto += (letto.empty() ? "" : "|") + t.Colori()[i];
        EXPECT_EQ(letto, c.atteso) << c.nome;
    }
}

TEST(Tessuto, Refusals) {
    const auto nota = LeggiNODUX("1A");
    // Five times zero threads expand to nothing, which leaves no thread to repeat over the asked
    // length.
    const auto vuota = G(1, {G(5, {F(0, "A")})});
    const Armatura tela = Armatura::DaNome("tela");
    EXPECT_THROW(Tessuto(*vuota, *nota, tela, 1, 1), Errore);
    EXPECT_THROW(Tessuto(*nota, *vuota, tela, 1, 1), Errore);
    EXPECT_THROW(Tessuto(*nota, *nota, tela, 0, 1), Errore);
    // The limit itself is accepted and one more is refused.
    EXPECT_THROW(Tessuto(*nota, *nota, tela, 1, Tessuto::LimiteFili + 1), Errore);
    EXPECT_NO_THROW(Tessuto(*nota, *nota, tela, Tessuto::LimiteFili, 1));
}

TEST(Tessuto, DefaultThreadsAreWholeRepeats) {
    // The smallest multiple of the repeat that reaches 400: 34 gives 12 * 34 = 408, 399 gives 798,
    // and 401 stays as it is. No repeat gives no threads, and a huge one is held at LimiteFili.
    const struct {
        uint64_t ripetizione;
        std::size_t fili;
    } casi[] = {{0, 0},     {1, 400},   {34, 408},    {399, 798},
                {400, 400}, {401, 401}, {5000, 5000}, {uint64_t(1) << 63, Tessuto::LimiteFili}};
    for (const auto& c : casi)
        EXPECT_EQ(FiliAnteprima(c.ripetizione), c.fili) << c.ripetizione;
}
