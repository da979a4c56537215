// The yarn table through a WIF file: the palette takes the note's colours, the private section
// keeps the whole table, and a file of another program gives its palette as the table.

#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/wif.h>

#include "wif_filati.h"

#include <gtest/gtest.h>

using namespace teliera;

namespace {

// Expands to AABBBAABBBC. Only A and B have a yarn entry, so C shows what happens to a colour the
// table does not know, and B leaves its colour and price unset to exercise the optional fields.
GruppoPtr NotaConFilati() {
    GruppoPtr nota = LeggiNODUX("(2A3B)*2 1C");
    // Every character the INI line or the fields would change, in a name and a supplier code.
    Filato a{"A", " Cotone, 2/48 | blu; 100% ", 0x1F2A5C, LeggiTitolo("2/48Nm"), "F=1\t", 12.5};
    Filato b{"B", "", std::nullopt, LeggiTitolo("30Ne"), "", std::nullopt};
    nota->SetFilati({a, b});
    // The '|' in the article code is also the character that separates fields in the private
    // section, so it survives only if it is escaped.
    nota->SetArticolo({"ART|7", "Popeline"});
    return nota;
}

} // namespace

TEST(WifFilati, TheRoundTripKeepsTableAndArticle) {
    const GruppoPtr nota = NotaConFilati();
    const std::string wif = ScriviWIF(*nota, OrditoTramaEnum::Ordito, {}, "oggi", true);
    // The palette has A's own colour; B and C, without one, the standard colours.
    EXPECT_NE(wif.find("[COLOR TABLE]\r\n1=31,42,92\r\n"), std::string::npos) << wif;
    // The check on forma comes first: a section set aside would still give a note, but one rebuilt
    // from the thread colours.
    const NotaWIF letta = LeggiWIF(wif, OrditoTramaEnum::Ordito);
    EXPECT_EQ(letta.forma, FormaWIF::teliera) << letta.motivo;
    EXPECT_EQ(letta.nota->Filati(), nota->Filati());
    EXPECT_EQ(letta.nota->Articolo(), nota->Articolo());
    EXPECT_EQ(letta.nota->ToNODUX(), nota->ToNODUX());
}

// The colour passed for A replaces the table's 31,42,92 in the palette, and the yarn read back
// carries it as 0xC80000, since 200 is 0xC8.
TEST(WifFilati, AColourGivenToTheWriterWinsAndComesBackInTheTable) {
    const GruppoPtr nota = NotaConFilati();
    const std::string wif =
        ScriviWIF(*nota, OrditoTramaEnum::Ordito, {{"A", {200, 0, 0}}}, "oggi", true);
    EXPECT_NE(wif.find("[COLOR TABLE]\r\n1=200,0,0\r\n"), std::string::npos) << wif;
    const NotaWIF letta = LeggiWIF(wif, OrditoTramaEnum::Ordito);
    // Fatal on a mismatch, because the next lines index both yarns.
    ASSERT_EQ(letta.nota->Filati().size(), 2u);
    EXPECT_EQ(letta.nota->Filati()[0].Colore, 0xC80000u);
    EXPECT_EQ(letta.nota->Filati()[1].Colore, std::nullopt) << "a yarn without colour stays so";
}

TEST(WifFilati, WithoutThePrivateSectionThePaletteBecomesTheTable) {
    const std::string wif =
        ScriviWIF(*NotaConFilati(), OrditoTramaEnum::Ordito, {{"C", {1, 2, 3}}}, "oggi", false);
    const NotaWIF letta = LeggiWIF(wif, OrditoTramaEnum::Ordito);
    EXPECT_EQ(letta.forma, FormaWIF::compressa);
    // One yarn for each letter of the mapping, so C, which had no entry in the table, gets one
    // here.
    ASSERT_EQ(letta.nota->Filati().size(), letta.mappa.size());
    for (const Filato& f : letta.nota->Filati()) {
        EXPECT_EQ(f.Colore, RGBDaColore(letta.mappa.at(f.Lettera))) << f.Lettera;
        EXPECT_EQ(f.Nome, "");
    }
    EXPECT_TRUE(letta.nota->Articolo().Vuoto());
}

TEST(WifFilati, ABadTableSetsTheSectionAside) {
    // The private section is the last one written, so a line appended to this text falls inside
    // it.
    const std::string wif =
        ScriviWIF(*LeggiNODUX("2A1B"), OrditoTramaEnum::Ordito, {}, "oggi", true);
    // In order: a colour that is not a hex value, too few fields, a count without unit, a negative
    // price, a cut escape, a letter given twice, and an article with a single field.
    const std::string casi[] = {"TabellaFilati=A|x|blu|||\r\n",
                                "TabellaFilati=A|x\r\n",
                                "TabellaFilati=A|||48||\r\n",
                                "TabellaFilati=A|||||-1\r\n",
                                "TabellaFilati=A|%4||||\r\n",
                                "TabellaFilati=A|||||,A|||||\r\n",
                                "Articolo=solo\r\n"};
    for (const std::string& riga : casi) {
        const NotaWIF letta = LeggiWIF(wif + riga, OrditoTramaEnum::Ordito);
        EXPECT_EQ(letta.forma, FormaWIF::scartata) << riga;
        EXPECT_FALSE(letta.motivo.empty()) << riga;
        // A bad table costs the section but not the note, which is rebuilt from the file's own
        // thread colours.
        EXPECT_EQ(letta.nota->ToNODUX(), "2A1B") << riga;
    }
}

// Blanks inside a name stay as they are, while those at its ends become %20 and a ';' becomes %3B.
TEST(WifFilati, FieldsAreEscapedOnlyWhereTheLineWouldChangeThem) {
    Filato a{"A", "Lana 2/28 rosso", 0xFF0000, LeggiTitolo("2/28Nm"), "", 9.0};
    EXPECT_EQ(ScriviFilatiWIF({a, {"B", " x ", std::nullopt, std::nullopt, "1;2", std::nullopt}}),
              "A|Lana 2/28 rosso|#FF0000|2/28Nm||9,B|%20x%20|||1%3B2|");
    EXPECT_EQ(LeggiFilatiWIF(""), std::vector<Filato>{});
}
