/*
 * Checks threadcounts in both directions: LeggiTartan parses the text, NotaDaTartan turns the
 * result into a warp note and a weft note, and ScriviTartan writes a note back as text. Results
 * are mostly compared by their expansion, so two notes grouped differently count as equal when
 * they give the same threads in the same order. The grouping, the letters given to colour codes,
 * and the column and wording of errors have tests of their own.
 */
#include "nota_helpers.h"

#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/tartan.h>

#include <gtest/gtest.h>

#include <string>

using namespace teliera;

namespace {

// The expansion of the warp of a threadcount, its letters the codes' own.
std::string Ordito(std::string_view testo, PivotTartan pivot = PivotTartan::intero) {
    return NotaDaTartan(LeggiTartan(testo, pivot)).ordito->Sviluppo();
}

// The expansion written out by hand: "24B 4W" is 24 B then 4 W.
std::string Fili(std::string_view corse) {
    // The expected side goes through the same Sviluppo as the tested side, so the runs can be
    // written in the short NODUX form.
    return LeggiNODUX(corse)->Sviluppo();
}

} // namespace

// Each expectation is worked out by hand from the stripes, forward then back without the
// pivots, a pivot count whole or doubled.
TEST(Tartan, SettsWovenByHand) {
    // With mezzo, "K/2 R24 K24 Y/2" doubles its pivots to 4K and 4Y, then goes back over the inner
    // stripes alone: 4K 24R 24K 4Y, then 24K 24R. "K/3 Y/5" has no inner stripes, so nothing
    // follows 6K 10Y. Without slashes there is no pivot and mezzo changes nothing. The slash may
    // stand before the code, before the count or after it.
    const struct {
        const char* testo;
        PivotTartan pivot;
        const char* corse;
    } casi[] = {
        {"B/24 W4 B24 R2 K24 G24 W/2", PivotTartan::intero,
         "24B 4W 24B 2R 24K 24G 2W 24G 24K 2R 24B 4W"},
        {"/B24 W4 B24 R2 K24 G24 W2/", PivotTartan::intero,
         "24B 4W 24B 2R 24K 24G 2W 24G 24K 2R 24B 4W"},
        {"/B24 W4 B24 R2 K24 G24 /W2", PivotTartan::intero,
         "24B 4W 24B 2R 24K 24G 2W 24G 24K 2R 24B 4W"},
        {"K/2 R24 K24 Y/2", PivotTartan::intero, "2K 24R 24K 2Y 24K 24R"},
        {"K/2 R24 K24 Y/2", PivotTartan::mezzo, "4K 24R 24K 4Y 24K 24R"},
        {"K/3 Y/5", PivotTartan::mezzo, "6K 10Y"},
        {"B24 W4 B24 R2", PivotTartan::intero, "24B 4W 24B 2R"},
        {"B24 W4 B24 R2", PivotTartan::mezzo, "24B 4W 24B 2R"},
        {"b24,w4\r\n\tr2", PivotTartan::intero, "24B 4W 2R"},
        {"B24W4", PivotTartan::intero, "24B 4W"},
        {"R32767", PivotTartan::intero, "(32767R)*1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(Ordito(c.testo, c.pivot), Fili(c.corse));
    }
}

TEST(Tartan, SymmetricSettKeepsItsHalvesAsGroups) {
    // Item counts from 1. std::get throws if the place holds a thread instead of a group.
    const auto gruppo = [](const GruppoPtr& g, int i) { return std::get<GruppoPtr>(g->Item(i)); };
    const NotaTartan n = NotaDaTartan(LeggiTartan("B/24 W4 R/2"));
    // An assertion, because the lines below fetch both groups.
    ASSERT_EQ(test::Colori(*n.ordito), "()()");
    EXPECT_EQ(test::Colori(*gruppo(n.ordito, 1)), "BWR");
    EXPECT_EQ(gruppo(n.ordito, 1)->Descrizione(), "andata");
    EXPECT_EQ(gruppo(n.ordito, 1)->Ripetizione(), 1);
    // The way back leaves out both pivots: R has just been woven, and B opens the next repeat.
    EXPECT_EQ(test::Colori(*gruppo(n.ordito, 2)), "W");
    EXPECT_EQ(gruppo(n.ordito, 2)->Descrizione(), "ritorno");
    EXPECT_EQ(gruppo(n.ordito, 2)->Ripetizione(), 1);
    // Two stripes have no inner stripe to go back over.
    EXPECT_EQ(test::Colori(*NotaDaTartan(LeggiTartan("B/24 R/2")).ordito), "()");
    // With no pivots the stripes sit straight in the note, with no group around them.
    EXPECT_EQ(test::Colori(*NotaDaTartan(LeggiTartan("B24 R2")).ordito), "BR");
}

TEST(Tartan, SeparateWeft) {
    const Tartan t = LeggiTartan("K/4 Y/2 . R8 G8");
    // Symmetry belongs to each part: here the warp has pivots and the weft has none.
    EXPECT_TRUE(t.ordito.simmetrico);
    // The weft is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(t.trama);
    EXPECT_FALSE(t.trama->simmetrico);
    const NotaTartan n = NotaDaTartan(t);
    EXPECT_EQ(n.ordito->Sviluppo(), Fili("4K 2Y"));
    EXPECT_EQ(n.trama->Sviluppo(), Fili("8R 8G"));

    const NotaTartan sola = NotaDaTartan(LeggiTartan("K4 Y2"));
    EXPECT_EQ(sola.trama->Sviluppo(), sola.ordito->Sviluppo()) << "no weft: the warp again";
    // Compares the pointers, not the contents: equal threads, but two separate notes.
    EXPECT_NE(sola.trama, sola.ordito) << "a note of its own";
}

TEST(Tartan, CodesBecomeLetters) {
    // LG and DB take the first letters no code holds; a code keeps one letter in warp and weft.
    NotaTartan n = NotaDaTartan(LeggiTartan("LG/8 A2 B4 db2 Lg/8 . DB2 Br2"));
    // A and B are codes of the threadcount and keep their own letters, so LG, though read first,
    // gets C. DB then gets D and BR, met only in the weft, gets E. Spellings such as db and DB are
    // one code.
    EXPECT_EQ(n.lettere,
              (LettereTartan{{"LG", "C"}, {"A", "A"}, {"B", "B"}, {"DB", "D"}, {"BR", "E"}}));
    EXPECT_EQ(n.ordito->Sviluppo(), Fili("8C 2A 4B 2D 8C 2D 4B 2A"));
    EXPECT_EQ(n.trama->Sviluppo(), Fili("2D 2E"));
    // Colours are looked up by the letter given, not by the code: "C" holds the colour of LG.
    EXPECT_EQ(n.colori.at("A"), (ColoreRGB{0, 140, 205}));
    EXPECT_EQ(n.colori.at("C"), (ColoreRGB{120, 190, 90}));
    EXPECT_EQ(n.colori.at("E"), (ColoreRGB{110, 60, 25}));

    // Chosen letters, codes in any case; an unknown code has no colour.
    n = NotaDaTartan(LeggiTartan("LG4 XY2 K2"), {{"lg", "H"}, {"K", "z"}});
    // A choice overrides even a code that is itself a letter: K becomes z. That leaves A as the
    // first free letter for XY.
    EXPECT_EQ(n.lettere, (LettereTartan{{"LG", "H"}, {"XY", "A"}, {"K", "z"}}));
    EXPECT_EQ(n.colori.count("A"), 0u);
    EXPECT_EQ(n.colori.at("z"), (ColoreRGB{0, 0, 0}));

    // BR and gr both come out with a small second letter, while xy, which has no colour above,
    // comes out in capitals.
    EXPECT_EQ(CodiceTartanScritto("BR"), "Br");
    EXPECT_EQ(CodiceTartanScritto("gr"), "Gr");
    EXPECT_EQ(CodiceTartanScritto("xy"), "XY");
}

TEST(Tartan, BadChoicesOfLetters) {
    // K is a code here and holds its own letter, which is why LG may not be given K.
    const Tartan t = LeggiTartan("LG4 DG2 K2");
    const struct {
        std::map<std::string, std::string> scelte;
        const char* cosa;
    } casi[] = {
        {{{"LG", "K"}}, "la lettera K e' gia' del codice"},
        {{{"LG", "H"}, {"DG", "H"}}, "la lettera H e' gia' del codice"},
        {{{"LGXY", "H"}}, "non e' un codice"},
        {{{"LG", "HH"}}, "non e' una lettera"},
        {{{"LG", "1"}}, "non e' una lettera"},
    };
    for (const auto& c : casi) {
        try {
            NotaDaTartan(t, c.scelte);
            ADD_FAILURE() << c.cosa;
        } catch (const Errore& e) {
            EXPECT_NE(std::string(e.what()).find(c.cosa), std::string::npos) << e.what();
        }
    }
}

// Every error names its column (in characters) and what was expected there.
TEST(Tartan, ErrorsNameTheirColumn) {
    const struct {
        const char* testo;
        PivotTartan pivot;
        // Counted from 1, and one past the end when the text stops too early: " , " has three
        // characters and fails at 4. A line end counts as one character, so '#' in "R2\nG2 #" is
        // at 7. When the first slash is the missing one, the column is that of the first stripe.
        std::size_t colonna;
        // A fragment looked for within the message. The mezzo limit is 16383 because a pivot is
        // doubled: 16384 would give 32768, over the 32767 a count may reach.
        const char* atteso;
    } casi[] = {
        {"", PivotTartan::intero, 1, "una striscia"},
        {" , ", PivotTartan::intero, 4, "una striscia"},
        {"B24 W0", PivotTartan::intero, 6, "un numero da 1 in su"},
        {"B24 W32768", PivotTartan::intero, 6, "un numero fino a 32767"},
        {"B24 W", PivotTartan::intero, 6, "un numero o '/'"},
        {"B24 LGRB4", PivotTartan::intero, 8, "tre lettere"},
        {"B24 4", PivotTartan::intero, 5, "un codice di colore"},
        {"B24 W4 \xC3\xA8"
         "2",
         PivotTartan::intero, 8, "un codice di colore"},
        {"B24 W4 \xFF", PivotTartan::intero, 8, "UTF-8"},
        {"B/24 W/4 R/2", PivotTartan::intero, 7, "solo la prima e l'ultima"},
        {"B/24 W4 R2", PivotTartan::intero, 9, "'/' sull'ultima striscia"},
        {"B24 W4 R2/", PivotTartan::intero, 1, "'/' sulla prima striscia"},
        {"B/24", PivotTartan::intero, 2, "due perni"},
        {"/B/24 W/2", PivotTartan::intero, 3, "una sola '/'"},
        {"B/ 24 W/2", PivotTartan::intero, 3, "un numero"},
        {"K/16384 Y/2", PivotTartan::mezzo, 3, "fino a 16383"},
        {". R2", PivotTartan::intero, 1, "dell'ordito prima di '.'"},
        {"R2 .", PivotTartan::intero, 5, "della trama dopo '.'"},
        {"R2 . G2 . B2", PivotTartan::intero, 9, "un solo '.'"},
        {"R2 . G/2 B2", PivotTartan::intero, 10, "'/' sull'ultima striscia"},
        {"R2\nG2 #", PivotTartan::intero, 7, "un codice di colore"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        try {
            LeggiTartan(c.testo, c.pivot);
            // Records the failure without leaving the loop, so the remaining rows are still tried.
            ADD_FAILURE() << "read without error";
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), c.colonna) << e.what();
            EXPECT_NE(e.Atteso().find(c.atteso), std::string::npos) << e.what();
        }
    }
}

TEST(Tartan, WrittenSymmetricWhenTheRunsMirror) {
    using test::F;
    using test::G;
    // A mirror pairs the second run with the last, the third with the last but one, and so on. In
    // the first row the pairs meet at 2W, the seventh of twelve runs, so seven stripes are
    // written. In "2K 24R 2Y 23R" the pair 24R and 23R differs, so no slash appears. In the last
    // row 40000 threads pass the limit of one count and split into 32767 and 7233.
    const struct {
        const char* nodux;
        const char* tartan;
    } casi[] = {
        {"24B 4W 24B 2R 24K 24G 2W 24G 24K 2R 24B 4W", "B/24 W4 B24 R2 K24 G24 W/2"},
        {"(2K 24R)*1 (24K 2Y 24K 24R)*1", "K/2 R24 K24 Y/2"},
        {"4A 2B", "A/4 B/2"},
        // Not a mirror: the runs as they are.
        {"24B 4W 24B 2R", "B24 W4 B24 R2"},
        {"2K 24R 2Y 23R", "K2 R24 Y2 R23"},
        // The first and the last run of one colour: a repeat would not start at a pivot.
        {"2A 3B 2A", "A2 B3 A2"},
        {"5A", "A5"},
        {"(2A)*20000", "A32767 A7233"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nodux);
        const GruppoPtr nota = LeggiNODUX(c.nodux);
        const std::string scritto = ScriviTartan(*nota);
        EXPECT_EQ(scritto, c.tartan);
        EXPECT_EQ(NotaDaTartan(LeggiTartan(scritto)).ordito->Sviluppo(), nota->Sviluppo())
            << "round trip";
    }
    // Refused are a note with no threads, a small letter, which would be read back as the capital,
    // and a letter that the reader does not take as a code.
    EXPECT_THROW(ScriviTartan(*Gruppo::Nuovo()), Errore);
    EXPECT_THROW(ScriviTartan(*G(1, {F(2, "A"), F(2, "b")})), Errore);
    EXPECT_THROW(ScriviTartan(*G(1, {F(2, "\xC3\xA8")})), Errore);
}

// Every threadcount read gives back its expansion through the written form.
TEST(Tartan, RoundTripsThroughTheWrittenForm) {
    // The texts themselves may differ after the trip: LG and DB become the letters A and B in the
    // note, and "A1 B1 A1 B1" mirrors around its third run. Only the expansions are compared.
    for (const char* testo : {"B/24 W4 B24 R2 K24 G24 W/2", "K/2 R24 K24 Y/2", "LG/8 DB4 W/2",
                              "R4 G4 R4", "A1 B1 A1 B1"}) {
        SCOPED_TRACE(testo);
        const GruppoPtr nota = NotaDaTartan(LeggiTartan(testo)).ordito;
        const std::string scritto = ScriviTartan(*nota);
        EXPECT_EQ(NotaDaTartan(LeggiTartan(scritto)).ordito->Sviluppo(), nota->Sviluppo())
            << scritto;
    }
}
