/*
 * Checks the yarn table and the article that a note carries beside its threads: written as XML,
 * read back, refused when wrong, and merged with colours and requirement options from outside.
 * Most tests start from one sample note and send its XML, or a hand-written text, through two
 * readers, expecting the same result from each. Yarns set from code meet rules on letter, colour
 * and price like those on yarns read from XML. The last tests cover the colour text and which
 * source wins when the note and its caller both give a value.
 */
#include "nota_helpers.h"

#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/filato.h>
#include <teliera/gruppo.h>
#include <teliera/nodux/documento.h>
#include <teliera/xml.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace teliera;
using test::F;
using test::G;

namespace {

// A yarn with every member set, so its element must show all six attributes. The colour and price
// here are the ones the merging test looks for later.
Filato Blu() {
    return {"A", "Cotone 2/48 blu notte", 0x1F2A5C, LeggiTitolo("2/48Nm"), "F-118", 12.5};
}

// Yarn A is complete while B has only a letter and a count, which lets one note show both written
// and omitted attributes. The threads are 12 A followed by 2 B repeated 3 times.
GruppoPtr NotaConFilati() {
    GruppoPtr nota = G(1, {F(12, "A"), G(3, {F(2, "B")})});
    nota->SetFilati({Blu(), {"B", "", std::nullopt, LeggiTitolo("30Ne"), "", std::nullopt}});
    nota->SetArticolo({"ART-7", "Popeline"});
    return nota;
}

// Both readers of a note: the pull reader and the DOM, which must agree on every document.
GruppoPtr LettaDiretta(const std::string& xml) {
    return LeggiNota(xml);
}
// The text becomes a document first, then Parse fills an empty group from it, whereas the direct
// reader goes from text to note in one call.
GruppoPtr LettaDalDOM(const std::string& xml) {
    const nodux::Documento d = nodux::CaricaXML(xml);
    GruppoPtr g = Gruppo::Nuovo();
    g->Parse(d);
    return g;
}
using Lettore = GruppoPtr (*)(const std::string&);
const Lettore Lettori[] = {LettaDiretta, LettaDalDOM};

} // namespace

TEST(FilatiXML, ScrittiDopoGliElementiDellaNotaSoloSeCiSono) {
    const GruppoPtr nota = NotaConFilati();
    // The table follows the last thread element and the article follows the table. B's empty name
    // and supplier and its unset colour and price give no attribute at all, rather than an empty
    // one.
    EXPECT_EQ(nota->ToXML(),
              "<?xml version=\"1.0\"?><Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>12"
              "</NumeroFili></Filo><Gruppo><Ripetizioni>3</Ripetizioni><Filo><CodiceFilato>B"
              "</CodiceFilato><NumeroFili>2</NumeroFili></Filo></Gruppo><Filati><Filato "
              "Lettera=\"A\" Nome=\"Cotone 2/48 blu notte\" Colore=\"#1F2A5C\" "
              "Titolo=\"2/48Nm\" Fornitore=\"F-118\" Prezzo=\"12.5\"/><Filato Lettera=\"B\" "
              "Titolo=\"30Ne\"/></Filati><Articolo Codice=\"ART-7\" Nome=\"Popeline\"/></Nota>");

    // The same note without them is written as it always was; an emptied table leaves nothing.
    nota->SetFilati({});
    nota->SetArticolo({});
    EXPECT_EQ(nota->ToXML(), G(1, {F(12, "A"), G(3, {F(2, "B")})})->ToXML());
}

TEST(FilatiXML, IlGiroCompletoTieneTabellaEArticolo) {
    GruppoPtr nota = NotaConFilati();
    // Values that the attribute syntax would change: quotes, markup, tab and line ends.
    Filato strano{"C", "a \"b\" <c> & d\te\nf\r", 0x000000, std::nullopt, "x'y", 0.0};
    // This is a copy, and SetFilati takes a whole table, so adding a yarn means extending the copy
    // and setting it again. The readers turn a literal tab or line end in an attribute into a
    // space, so these come back only if they were written escaped. Black (0x000000) and price 0.0
    // are set values and must not be lost as if they were unset.
    auto tabella = nota->Filati();
    tabella.push_back(strano);
    nota->SetFilati(tabella);
    for (Lettore leggi : Lettori) {
        const GruppoPtr letta = leggi(nota->ToXML());
        EXPECT_EQ(letta->Filati(), nota->Filati());
        EXPECT_EQ(letta->Articolo(), nota->Articolo());
        // The NODUX compares the threads, and writing the XML a second time shows that the form is
        // stable after one reading.
        EXPECT_EQ(letta->ToNODUX(), nota->ToNODUX());
        EXPECT_EQ(letta->ToXML(), nota->ToXML());
    }
}

TEST(FilatiXML, UnaNotaDiSoliFilatiSiScriveESiRilegge) {
    GruppoPtr nota = Gruppo::Nuovo();
    // No threads are added: a table alone must be enough for ToXML to write a note.
    nota->SetFilati({Blu()});
    for (Lettore leggi : Lettori)
        EXPECT_EQ(leggi(nota->ToXML())->Filati(), nota->Filati());
}

TEST(FilatiXML, LetturaIndulgenteComeIlResto) {
    // Any letter case, unknown attributes and children passed over, '\'' quotes, the table
    // inside a nested group is not the note's.
    const std::string xml =
        "<nota><FILATI><filato lettera='A' COLORE='#1f2a5c' titolo=' 2/48 nm ' Altro='1'>"
        "<Sconosciuto/></filato><Commento>x</Commento></FILATI>"
        "<Gruppo><Filati><Filato Lettera=\"Z\"/></Filati><Articolo Codice=\"no\"/></Gruppo>"
        "<articolo codice='K1' nome='a\tb\r\nc\rd'/></nota>";
    for (Lettore leggi : Lettori) {
        const GruppoPtr letta = leggi(xml);
        // Stops here on a wrong size, since the lines below index the first entry. Finding exactly
        // one also shows that Z, from the nested group, was not added.
        ASSERT_EQ(letta->Filati().size(), 1u);
        EXPECT_EQ(letta->Filati()[0].Lettera, "A");
        EXPECT_EQ(letta->Filati()[0].Colore, 0x1F2A5Cu);
        EXPECT_EQ(letta->Filati()[0].Titolo, LeggiTitolo("2/48Nm"));
        EXPECT_EQ(letta->Articolo().Codice, "K1");
        // The tab, the CR LF pair and the lone CR each become one space, so the pair does not give
        // two.
        EXPECT_EQ(letta->Articolo().Nome, "a b c d") << "a value's white space is read as XML says";
    }
}

TEST(FilatiXML, UnValoreSbagliatoDiceRigaEColonna) {
    struct Caso {
        const char* xml;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"<Nota>\n<Filati><Filato Lettera=\"A\" Colore=\"blu\"/></Filati></Nota>",
         "\"blu\" non e' un colore #RRGGBB in Colore di <Filato> alla riga 2, colonna 29"},
        {"<Nota><Filati><Filato Lettera=\"A\" Colore=\"#12345\"/></Filati></Nota>",
         "\"#12345\" non e' un colore #RRGGBB in Colore di <Filato> alla riga 1, colonna 35"},
        {"<Nota><Filati>\n  <Filato Titolo=\"48\" Lettera=\"A\"/></Filati></Nota>",
         "\"48\" non e' un titolo come 2/48Nm in Titolo di <Filato> alla riga 2, colonna 11"},
        {"<Nota><Filati><Filato Lettera=\"A\" Prezzo=\"-1\"/></Filati></Nota>",
         "\"-1\" non e' un prezzo, 0 o piu', come 12.5 in Prezzo di <Filato> alla riga 1, "
         "colonna 35"},
        {"<Nota><Filati><Filato Lettera=\"A\" Prezzo=\"12,5\"/></Filati></Nota>",
         "\"12,5\" non e' un prezzo, 0 o piu', come 12.5 in Prezzo di <Filato> alla riga 1, "
         "colonna 35"},
        {"<Nota><Filati><Filato Lettera=\" \"/></Filati></Nota>",
         "\" \" non e' una lettera in Lettera di <Filato> alla riga 1, colonna 23"},
        {"<Nota><Filati><Filato Nome=\"x\"/></Filati></Nota>",
         "<Filato> senza Lettera alla riga 1, colonna 15"},
        {"<Nota><Filati><Filato Lettera=\"A\"/>\n<filato Lettera=\"A\"/></Filati></Nota>",
         "<filato> \"A\" ripete una lettera alla riga 2, colonna 1"},
    };
    for (const Caso& c : casi)
        for (Lettore leggi : Lettori) {
            try {
                leggi(c.xml);
                ADD_FAILURE() << c.xml;
            } catch (const Errore& e) {
                // Only the end of the message is compared, so the readers may differ in what they
                // put before it.
                EXPECT_TRUE(std::string(e.what()).ends_with(c.messaggio)) << e.what();
            }
        }
}

TEST(FilatiXML, LaTabellaRifiutataNonCambiaNulla) {
    GruppoPtr nota = NotaConFilati();
    const auto prima = nota->Filati();
    // Gives a yarn with nothing but its letter, so each table below has a single reason to be
    // refused.
    const auto filato = [](std::string lettera) {
        Filato f;
        f.Lettera = std::move(lettera);
        return f;
    };
    Filato caro = filato("A"), strano = filato("A");
    caro.Prezzo = -2;
    // One more than 0xFFFFFF, the largest value that six hexadecimal digits can hold.
    strano.Colore = 0x1000000;
    EXPECT_THROW(nota->SetFilati({filato("A"), filato("A")}), Errore);
    EXPECT_THROW(nota->SetFilati({filato(" ")}), Errore);
    EXPECT_THROW(nota->SetFilati({caro}), Errore);
    EXPECT_THROW(nota->SetFilati({strano}), Errore);
    // One comparison after all four refusals is enough: a table replaced or partly filled by any
    // of them would show here.
    EXPECT_EQ(nota->Filati(), prima);
}

TEST(ColoreRGB, ScrittoELetto) {
    EXPECT_EQ(ScriviColoreRGB(0x1F2A5C), "#1F2A5C");
    // Small values are padded with zeros to six digits.
    EXPECT_EQ(ScriviColoreRGB(0x00000A), "#00000A");
    EXPECT_EQ(LeggiColoreRGB("#ffA0b1"), 0xFFA0B1u);
    // Near misses: no digits, no #, five digits, seven digits, a letter past F, a leading space.
    // The answer is an empty optional, not an exception.
    for (const char* sbagliato : {"", "#", "1F2A5C", "#1F2A5", "#1F2A5C0", "#1G2A5C", " #1F2A5C"})
        EXPECT_EQ(LeggiColoreRGB(sbagliato), std::nullopt) << sbagliato;
}

TEST(FilatiDellaNota, LaNotaVinceSulleImpostazioniLeOpzioniSullaNota) {
    const GruppoPtr nota = NotaConFilati(); // A has a colour, B none
    // A takes the note's colour over the red passed in, B has none in the note and keeps green,
    // and C, which the note does not list, passes through.
    const MappaColori colori =
        ColoriDellaNota(*nota, {{"A", {255, 0, 0}}, {"B", {0, 255, 0}}, {"C", {0, 0, 255}}});
    EXPECT_EQ(colori,
              (MappaColori{{"A", {0x1F, 0x2A, 0x5C}}, {"B", {0, 255, 0}}, {"C", {0, 0, 255}}}));
    EXPECT_EQ(ColoriDellaNota(*Gruppo::Nuovo(), {{"A", {1, 2, 3}}}),
              (MappaColori{{"A", {1, 2, 3}}}));

    DatiFabbisogno opzioni;
    // Here the caller wins: B's count is 20tex from the options, not the note's 30Ne, while A,
    // absent from the options, gets the note's 2/48Nm.
    opzioni.Titoli = {{"B", LeggiTitolo("20tex")}};
    const DatiFabbisogno dati = FabbisognoDellaNota(*nota, opzioni);
    EXPECT_EQ(dati.Titoli, (std::map<std::string, Titolo>{{"A", LeggiTitolo("2/48Nm")},
                                                          {"B", LeggiTitolo("20tex")}}));
    // B has no price anywhere, so it gets no entry rather than a price of 0.
    EXPECT_EQ(dati.Prezzi, (std::map<std::string, double>{{"A", 12.5}}));
    EXPECT_EQ(RGBDaColore(ColoreDaRGB(0x1F2A5C)), 0x1F2A5Cu);
}
