/*
 * Checks the WIF text written for a note and what LeggiWIF makes of it. ScriviWIF numbers the
 * palette by first use, names the most frequent entry as the default Color and writes a line only
 * for threads that differ from it. Plain output keeps the thread order but loses groups and
 * letters, so those round trips compare expansions. With the private section requested, the note's
 * NODUX travels along and comes back unchanged, unless its text cannot live in a WIF line.
 */
#include "nota_helpers.h"

#include <teliera/gruppo.h>
#include <teliera/wif.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

using namespace teliera;
using test::F;
using test::G;

TEST(WifScrittura, WholeText) {
    // AABCBCA: A is the most used, so it is the default and only B and C get lines.
    auto nota = G(1, {F(2, "A"), G(2, {F(1, "B"), F(1, "C")}), F(1, "A")});
    // Compared as a whole, so section order, CR LF endings and the blank line between sections are
    // all fixed here. [CONTENTS] has to name the sections that follow.
    const std::string atteso = "[WIF]\r\nVersion=1.1\r\nDate=January 01, 2027\r\n"
                               "Developers=Teliera\r\nSource Program=Teliera\r\n\r\n"
                               "[CONTENTS]\r\nCOLOR PALETTE=true\r\nCOLOR TABLE=true\r\n"
                               "WEFT=true\r\nWEFT COLORS=true\r\n\r\n"
                               "[COLOR PALETTE]\r\nEntries=3\r\nRange=0,255\r\n\r\n"
                               "[COLOR TABLE]\r\n1=10,20,30\r\n2=60,180,75\r\n3=255,225,25\r\n\r\n"
                               "[WEFT]\r\nThreads=7\r\nColor=1\r\n\r\n"
                               "[WEFT COLORS]\r\n3=2\r\n4=3\r\n5=2\r\n6=3\r\n";
    // Z is in the mapping but not in the note, so it gets no entry and Entries stays 3. B and C
    // have no colour given and take their standard ones.
    EXPECT_EQ(ScriviWIF(*nota, OrditoTramaEnum::trama, {{"A", {10, 20, 30}}, {"Z", {1, 1, 1}}},
                        "January 01, 2027"),
              atteso);
}

TEST(WifScrittura, DefaultEntryAndSections) {
    const struct {
        GruppoPtr nota;
        // In the first case B and A both have two threads; B is used first, so it is entry 1 and
        // wins the default, leaving lines for threads 2 and 3. In the second, A has three threads
        // against one, so entry 2 is the default.
        const char* colori; // the text from [WARP] on
    } casi[] = {
        // A tie goes to the entry used first.
        {G(1, {F(1, "B"), F(1, "A"), F(1, "A"), F(1, "B")}),
         "[WARP]\r\nThreads=4\r\nColor=1\r\n\r\n[WARP COLORS]\r\n2=2\r\n3=2\r\n"},
        {G(1, {F(1, "B"), F(3, "A")}),
         "[WARP]\r\nThreads=4\r\nColor=2\r\n\r\n[WARP COLORS]\r\n1=1\r\n"},
        // One colour only: no colours section.
        {G(3, {F(2, "A")}), "[WARP]\r\nThreads=6\r\nColor=1\r\n"},
        {Gruppo::Nuovo(), "[WARP]\r\nThreads=0\r\n"},
    };
    for (const auto& c : casi) {
        const std::string wif = ScriviWIF(*c.nota, OrditoTramaEnum::Ordito, {}, "oggi");
        const auto da = wif.find("[WARP]\r\n");
        ASSERT_NE(da, std::string::npos) << wif;
        // Compares to the end of the text, so a colours section that should not be there would
        // show up too.
        EXPECT_EQ(wif.substr(da), c.colori) << c.nota->ToNODUX();
        // [CONTENTS] must declare the colours section if and only if it is written.
        EXPECT_EQ(wif.find("WARP COLORS=true") != std::string::npos,
                  std::string(c.colori).find("[WARP COLORS]") != std::string::npos);
    }
    const std::string vuota = ScriviWIF(*Gruppo::Nuovo(), OrditoTramaEnum::Ordito);
    EXPECT_NE(vuota.find("Entries=0"), std::string::npos);
    EXPECT_EQ(vuota.find("[COLOR TABLE]"), std::string::npos);
    // Both searches land on the same place only if nothing follows "Date=".
    EXPECT_NE(vuota.find("Date="), vuota.find("Date=\r\n")); // today, not empty
}

// Letters without a given colour are told apart in the file by these colours alone, and the round
// trip below relies on that to recover them.
TEST(WifScrittura, StandardColoursAreDistinct) {
    std::set<std::tuple<int, int, int>> visti;
    for (const char* alfabeto : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"})
        for (const char* l = alfabeto; *l; ++l) {
            // emplace reports false when the same triple is already in the set.
            const ColoreRGB c = ColoreStandard(std::string(1, *l));
            EXPECT_TRUE(visti.emplace(c.r, c.g, c.b).second) << *l;
        }
}

TEST(WifScrittura, RoundTripKeepsTheExpansion) {
    const GruppoPtr note[] = {
        G(1, {F(3, "A"), F(2, "B")}),
        G(1, {F(2, "A"), G(4, {F(1, "B"), F(1, "C")}), F(5, "D")}),
        G(1, {G(2, {F(1, "A"), G(3, {F(2, "B")})})}),
        G(1, {F(2, "A"), F(0, "Q"), G(5, {}), F(1, "B"), F(-3, "R")}),
        G(2, {F(1, "A"), F(1, "z")}),
        G(1, {F(32767, "A"), F(32767, "A"), F(5, "A"), F(1, "B")}), // runs past one entry
        Gruppo::Nuovo(),
    };
    for (const OrditoTramaEnum lato : {OrditoTramaEnum::Ordito, OrditoTramaEnum::trama})
        for (const GruppoPtr& nota : note) {
            // The writer gives these letters their standard colours, so handing the same pairs to
            // the reader makes it choose the original letters instead of A, B, C by first use. Q
            // and R stand in the notes with counts of 0 and -3, so they never reach the file.
            MappaColori standard;
            for (char l : std::string("ABCDQRz"))
                standard[std::string(1, l)] = ColoreStandard(std::string(1, l));
            const std::string wif = ScriviWIF(*nota, lato);
            const NotaWIF letta = LeggiWIF(wif, lato, standard);
            EXPECT_EQ(letta.nota->Sviluppo(), nota->Sviluppo()) << nota->ToNODUX();
        }
}

TEST(WifScrittura, ColoursComeBackWithTheirLetters) {
    // Without a mapping the reader hands out A, B, ... by first use; the colours tell which is
    // which.
    auto nota = G(1, {F(2, "K"), F(1, "c"), F(1, "K")});
    const NotaWIF letta = LeggiWIF(ScriviWIF(*nota, OrditoTramaEnum::Ordito, {{"c", {1, 2, 3}}}),
                                   OrditoTramaEnum::Ordito);
    EXPECT_EQ(letta.nota->Sviluppo(), "AABA");
    // Fatal on a mismatch, since at() would throw for a missing letter.
    ASSERT_EQ(letta.mappa.size(), 2u);
    EXPECT_EQ(letta.mappa.at("A"), ColoreStandard("K"));
    EXPECT_EQ(letta.mappa.at("B"), (ColoreRGB{1, 2, 3}));
}

TEST(WifScrittura, ThreadLimitBothWays) {
    // 1,000,000 threads: 30 × 32767 + 16990.
    auto nota = G(1, {G(30, {F(32767, "A")}), F(16990, "A")});
    const std::string wif = ScriviWIF(*nota, OrditoTramaEnum::Ordito);
    EXPECT_NE(wif.find("Threads=1000000\r\n"), std::string::npos);
    EXPECT_EQ(LeggiWIF(wif, OrditoTramaEnum::Ordito).nota->LunghezzaSviluppo(), 1000000u);

    // One thread more makes 1,000,001, past the limit the reader also applies, so the writer
    // refuses to produce a file that could not be read back.
    nota->AggiungiNuovoFilo(1, "B");
    EXPECT_THROW(ScriviWIF(*nota, OrditoTramaEnum::Ordito), Errore);
    EXPECT_THROW(ScriviWIF(*G(300, {F(32767, "A")}), OrditoTramaEnum::Ordito), Errore);
}

// The note's NODUX goes into the private section, declared in [CONTENTS]; it reads back whole.
TEST(WifScrittura, PrivateSectionKeepsTheNote) {
    auto nota = G(1, {F(2, "A"), G(2, {F(1, "B"), F(1, "C")}), F(1, "A")});
    const std::string semplice = ScriviWIF(*nota, OrditoTramaEnum::trama, {}, "oggi");
    const std::string wif = ScriviWIF(*nota, OrditoTramaEnum::trama, {}, "oggi", true);
    // "Source Program=Teliera" does not match, since the search is case-sensitive.
    EXPECT_EQ(semplice.find("TELIERA"), std::string::npos);
    EXPECT_NE(wif.find("WEFT COLORS=true\r\nTELIERA=true\r\n\r\n[COLOR PALETTE]"),
              std::string::npos);
    // 48 is the length of the expected tail, so it must change together with the text. The tail
    // shows that the section comes last and that a weft is stored under the key Trama.
    EXPECT_EQ(wif.substr(wif.size() - 48),
              "\r\n\r\n[TELIERA]\r\nVersione=1\r\nTrama=2A(1B1C)*2 1A\r\n");
    const NotaWIF letta = LeggiWIF(wif, OrditoTramaEnum::trama);
    EXPECT_EQ(letta.forma, FormaWIF::teliera);
    EXPECT_EQ(letta.nota->ToNODUX(), "2A(1B1C)*2 1A");

    // A ';' would be cut off as a comment: then no section at all.
    const std::string puntoVirgola =
        ScriviWIF(*G(1, {F(2, ";"), F(1, "A")}), OrditoTramaEnum::Ordito, {}, "oggi", true);
    // Finding the name nowhere means that the line in [CONTENTS] is gone along with the section.
    EXPECT_EQ(puntoVirgola.find("TELIERA"), std::string::npos);
}

// The section left out is said, and the text is the one ScriviWIF writes; a note that keeps its
// section has nothing to say.
TEST(WifScrittura, ASectionLeftOutIsSaid) {
    const GruppoPtr puntoVirgola = G(1, {F(2, ";"), G(2, {F(1, "A")})});
    const GruppoPtr semplice = G(1, {F(2, "B"), G(2, {F(1, "A")})});
    for (const GruppoPtr& nota : {puntoVirgola, semplice}) {
        // This variant asks for the section by itself and returns the text together with the
        // reason it was left out, which stays empty if the section was written.
        const WIFScritto scritto = ScriviWIFConSezione(*nota, OrditoTramaEnum::trama, {}, "oggi");
        EXPECT_EQ(scritto.testo, ScriviWIF(*nota, OrditoTramaEnum::trama, {}, "oggi", true));
        // Compares pointers, not contents: the loop holds copies that point to the same two notes.
        EXPECT_EQ(scritto.senzaSezione.empty(), nota == semplice) << scritto.senzaSezione;
    }
    EXPECT_EQ(ScriviWIFConSezione(*puntoVirgola, OrditoTramaEnum::Ordito).senzaSezione,
              "la NODUX della nota contiene ';', che un file WIF legge come inizio di un commento");
}
