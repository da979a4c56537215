// What the note reader passes over, named with its place: a misspelt element drops data without
// a word from LeggiNota, and VociSaltate is where a host finds it.

#include <teliera/errore.h>
#include <teliera/verifica_xml.h>
#include <teliera/xml.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teliera {
namespace {

std::vector<std::string> Elenco(std::string_view xml) {
    std::vector<std::string> out;
    for (const VoceSaltata& v : VociSaltate(xml))
        out.push_back(std::to_string(v.dove.riga) + ':' + std::to_string(v.dove.colonna) + ' ' +
                      v.cosa);
    return out;
}

TEST(VociSaltate, EachSkippedElementAndAttributeIsNamedWhereItStands) {
    const struct {
        const char* xml;
        std::vector<std::string> saltate;
    } casi[] = {
        // As the writer writes it, and in the reader's other spellings: nothing to report.
        {"<?xml version=\"1.0\"?><Nota><Commento>c</Commento><Filo><CodiceFilato>A</CodiceFilato>"
         "<NumeroFili>2</NumeroFili></Filo><Gruppo><Ripetizioni>3</Ripetizioni><Filo>"
         "<CodiceFilato>B</CodiceFilato></Filo></Gruppo></Nota>",
         {}},
        {"<notaxml><filo><numerofili>3</numerofili><codicefilato>G</codicefilato>"
         "<descrizione>spola</descrizione></filo></notaxml>",
         {}},
        {"", {}},
        // The misspelt colour: the thread reads with no colour, and is dropped when written.
        {"<Nota><Filo><Colore>A</Colore><NumeroFili>3</NumeroFili></Filo></Nota>",
         {"1:13 <Colore>"}},
        // Named once, with all it holds.
        {"<Nota>\n  <Colori><Filo><CodiceFilato>Z</CodiceFilato></Filo></Colori>\n</Nota>",
         {"2:3 <Colori>"}},
        // A field in the wrong place: a thread's field in a group, a group's in a thread.
        {"<Nota><NumeroFili>2</NumeroFili><Filo><Ripetizioni>2</Ripetizioni></Filo></Nota>",
         {"1:7 <NumeroFili>", "1:39 <Ripetizioni>"}},
        // Attributes are never read, wherever they are.
        {"<Nota xmlns=\"urn:x\">\n<Filo colore='A' n = \"2\"><CodiceFilato>A</CodiceFilato></Filo>"
         "</Nota>",
         {"1:7 l'attributo xmlns di <Nota>", "2:7 l'attributo colore di <Filo>",
          "2:18 l'attributo n di <Filo>"}},
        // The note's yarns and article are read from their attributes, in any letter case; a
        // misspelt one, a yarn table inside a group and what a yarn holds are passed over.
        {"<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo><Filati><Filato Lettera=\"A\" "
         "nome=\"Cotone\" Colore=\"#1F2A5C\" Titolo=\"2/48Nm\" FORNITORE=\"F\" Prezzo=\"1\"/>"
         "</Filati><Articolo Codice=\"7\" Nome=\"Popeline\"/></Nota>",
         {}},
        {"<Nota><Filati><Filato Lettera=\"A\" Colour=\"#000000\"><Nota/></Filato><Filo/>"
         "</Filati><Gruppo><Ripetizioni>1</Ripetizioni><Filati/><Articolo/></Gruppo></Nota>",
         {"1:35 l'attributo Colour di <Filato>", "1:52 <Nota>", "1:68 <Filo>", "1:120 <Filati>",
          "1:129 <Articolo>"}},
        // The markup inside a text field gives its text: nothing is lost there.
        {"<Nota><Commento>a<b>c</b></Commento><Filo><CodiceFilato>A</CodiceFilato></Filo></Nota>",
         {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Elenco(c.xml), c.saltate) << c.xml;
}

TEST(VociSaltate, ADocumentThatDoesNotReadRaisesAsTheReadingDoes) {
    for (const char* xml :
         {"<Nota><Filo>", "<Nota><Filo><NumeroFili>tre</NumeroFili></Filo></Nota>"}) {
        std::string atteso;
        try {
            LeggiNota(xml);
        } catch (const Errore& e) {
            atteso = e.what();
        }
        ASSERT_FALSE(atteso.empty()) << xml;
        try {
            VociSaltate(xml);
            ADD_FAILURE() << xml;
        } catch (const Errore& e) {
            EXPECT_EQ(e.what(), atteso);
        }
    }
}

} // namespace
} // namespace teliera
