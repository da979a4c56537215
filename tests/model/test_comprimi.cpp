#include "forma_a_corse.h"
#include "note_casuali.h"

#include <teliera/comprimi.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>

#include <gtest/gtest.h>

using namespace teliera;

namespace {

// The properties every compression keeps: the same expansion, through the tree and through its
// NODUX read back, never longer than the runs written one by one, and the same NODUX written
// without the tree.
void Verifica(const std::string& sviluppo) {
    auto g = Comprimi(sviluppo);
    ASSERT_EQ(g->Sviluppo(), sviluppo);
    const std::string nodux = g->ToNODUX();
    std::string diretto = "prima ";
    ScriviComprimiNODUX(sviluppo, diretto);
    ASSERT_EQ(diretto, "prima " + nodux);
    ASSERT_LE(nodux.size(), test::FormaACorse(sviluppo)) << nodux;
    ASSERT_EQ(LeggiNODUX(nodux)->Sviluppo(), sviluppo) << nodux;
}

} // namespace

TEST(Comprimi, RunsAndRepeatsBecomeEntriesAndGroups) {
    const struct {
        const char* sviluppo;
        const char* nodux;
    } casi[] = {
        {"", ""},
        {"A", "1A"},
        {"AAAB", "3A1B"},
        {"ABABAB", "(1A1B)*3 "},
        {"ABAB", "1A1B1A1B"}, // a group would be longer
        {"AABCBCBCBCDDDDD", "2A(1B1C)*4 5D"},
        // Nested repeats: ((1A1B)*4 2C)*3
        {"ABABABABCCABABABABCCABABABABCC", "((1A1B)*4 2C)*3 "},
        // The repeat starts and ends with the same colour, so its runs merge in the expansion.
        {"AABBBAAABBBAAABBBAAABBBAAABBBA", "(2A3B1A)*5 "},
        {"AAABABAB", "2A(1A1B)*3 "},
        // Two repeats share the run AA between them.
        {"BABABAACACAC", "(1B1A)*3 (1A1C)*3 "},
        {"ééèéèéèéèé", "2é(1è1é)*4 "},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Comprimi(c.sviluppo)->ToNODUX(), c.nodux) << c.sviluppo;
        Verifica(c.sviluppo);
    }
}

TEST(Comprimi, LongRunsAndRepeatsStayWithinSixteenBits) {
    for (std::size_t n : {32767u, 32768u, 65534u, 100000u, 5000000u}) {
        SCOPED_TRACE(n);
        Verifica(std::string(n, 'A'));
    }
    EXPECT_EQ(Comprimi(std::string(100000, 'A'))->ToNODUX(), "(25000A)*4 ");

    std::string alternati;
    for (int i = 0; i < 40000; ++i)
        alternati += "AB";
    Verifica(alternati);
    Verifica("C" + alternati + std::string(70000, 'D'));
}

TEST(Comprimi, RefusesWhatIsNotAColour) {
    const struct {
        const char* sviluppo;
        std::size_t colonna;
        const char* atteso;
    } casi[] = {
        {"AB C", 3, "un colore"}, {"A1", 2, "un colore"}, {"éé(", 3, "un colore"},
        {"A*", 2, "un colore"},   {"A-", 2, "un colore"}, {"A\xff", 2, "un carattere UTF-8 valido"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sviluppo);
        try {
            Comprimi(c.sviluppo);
            ADD_FAILURE() << "compressed without error";
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), c.colonna);
            EXPECT_EQ(e.Atteso(), c.atteso);
        }
        std::string out = "prima";
        try {
            ScriviComprimiNODUX(c.sviluppo, out);
            ADD_FAILURE() << "written without error";
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), c.colonna);
        }
        EXPECT_EQ(out, "prima");
    }
}

TEST(Comprimi, ExpansionsOfRandomNotesComeBackAsShortAsTheNote) {
    std::mt19937 rng(20261222);
    const int casi = 300;
    int noPiuLunga = 0;
    for (int i = 0; i < casi; ++i) {
        auto nota = test::NotaCasuale(rng);
        const std::string sviluppo = nota->Sviluppo();
        SCOPED_TRACE(nota->ToNODUX());
        Verifica(sviluppo);
        if (Comprimi(sviluppo)->ToNODUX().size() <= nota->ToNODUX().size())
            ++noPiuLunga;
    }
    EXPECT_GE(noPiuLunga, casi * 95 / 100);
}

TEST(Comprimi, SequencesWithoutStructureStayLossless) {
    std::mt19937 rng(9);
    for (int i = 0; i < 300; ++i) {
        const int colori = 1 + static_cast<int>(rng() % 4);
        std::string s(rng() % 300, 'A');
        for (char& c : s)
            c = static_cast<char>('A' + rng() % colori);
        SCOPED_TRACE(s);
        Verifica(s);
    }
}

TEST(Comprimi, LongRepeatsInsideLongTextsWithoutStructure) {
    // Random text around a random block written three times: the search may bound the periods
    // it tries by the longest stretch that occurs twice, and must still find the block's.
    std::mt19937 rng(17);
    auto casuale = [&](std::size_t n) {
        std::string s(n, 'A');
        for (char& c : s)
            c = static_cast<char>('A' + rng() % 4);
        return s;
    };
    for (const std::size_t blocco : {40u, 300u, 2500u}) {
        SCOPED_TRACE(blocco);
        const std::string ripetuto = casuale(blocco);
        const std::string sviluppo =
            casuale(20000) + "D" + ripetuto + ripetuto + ripetuto + "D" + casuale(20000);
        Verifica(sviluppo);
        bool trovato = false;
        const GruppoPtr nota = Comprimi(sviluppo);
        for (const Elemento& e : *nota)
            if (auto* g = std::get_if<GruppoPtr>(&e))
                trovato |= (*g)->Ripetizione() == 3 && (*g)->LunghezzaSviluppo() == 3 * blocco;
        EXPECT_TRUE(trovato);
    }
}
