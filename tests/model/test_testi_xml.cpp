// The texts of a note as the XML writer puts them: whatever a host stored in them, the document
// is well-formed and reads back.

#include "nota_helpers.h"

#include <teliera/model.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace teliera {
namespace {

TEST(TestiXml, EveryTextIsWellFormed) {
    const std::string sostituto = "\xEF\xBF\xBD";
    // The text as stored, as it stands in the document, and as read back. The last two carry
    // U+FFFD for what XML 1.0 cannot hold or what is not UTF-8, so that loss is final.
    const struct {
        std::string testo, scritto, riletto;
    } casi[] = {
        {"a&b<c>d", "a&amp;b&lt;c&gt;d", "a&b<c>d"},
        {"riga\ttab\nfine", "riga\ttab\nfine", "riga\ttab\nfine"},
        // A bare CR would come back as a line feed.
        {"a\rb", "a&#13;b", "a\rb"},
        {std::string("n\0l\x01\x1F", 5), "n" + sostituto + "l" + sostituto + sostituto,
         "n" + sostituto + "l" + sostituto + sostituto},
        {"\xEF\xBF\xBE\xEF\xBF\xBF", sostituto + sostituto, sostituto + sostituto},
        {"\xC3\xA8\xFF\xC3", "\xC3\xA8" + sostituto + sostituto,
         "\xC3\xA8" + sostituto + sostituto},
        {"\xE2\x82\xAC\x7F", "\xE2\x82\xAC\x7F", "\xE2\x82\xAC\x7F"},
    };
    const auto cartella = std::filesystem::temp_directory_path();
    for (const auto& c : casi) {
        GruppoPtr nota = Gruppo::Nuovo();
        nota->SetCommento(c.testo);
        GruppoPtr gruppo = Gruppo::Nuovo();
        gruppo->SetDescrizione(c.testo);
        // The group needs an entry, because an empty one is left out of the document together with
        // its description.
        gruppo->AggiungiNuovoFilo(1, "A");
        nota->AggiungiGruppo(gruppo);
        const std::string xml = nota->ToXML();
        EXPECT_NE(xml.find("<Commento>" + c.scritto + "</Commento>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<Descrizione>" + c.scritto + "</Descrizione>"), std::string::npos);

        // The process number keeps test runs going on at the same time from sharing a file.
        const auto file = cartella / ("testi_xml_" + std::to_string(::getpid()) + ".xml");
        // The unnamed stream closes at the end of this statement, so xmllint finds the file
        // complete.
        std::ofstream(file, std::ios::binary) << xml;
        // A missing xmllint also gives a status other than 0 and fails here.
        EXPECT_EQ(std::system(("xmllint --noout " + file.string() + " 2>/dev/null").c_str()), 0)
            << xml;
        std::filesystem::remove(file);

        const GruppoPtr letta = LeggiNota(xml);
        EXPECT_EQ(letta->Commento(), c.riletto);
        // Writing again what was read changes nothing, even where characters were replaced the
        // first time.
        EXPECT_EQ(letta->ToXML(), xml);
    }
}

TEST(TestiXml, ControlCharactersAreNoColours) {
    // The column counts characters from 1 and points at the refused one. The explicit length keeps
    // the NUL in the first text.
    const struct {
        std::string nodux;
        std::size_t colonna;
    } casi[] = {
        {std::string("2A\0", 3), 3}, {"A\x01", 2},          {"3\x1F", 2}, {"1A 1\t", 5},
        {"\xEF\xBF\xBE", 1},         {"2B\xEF\xBF\xBF", 3},
    };
    for (const auto& c : casi) {
        try {
            LeggiNODUX(c.nodux);
            ADD_FAILURE() << "read: " << c.nodux;
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), c.colonna) << c.nodux;
        }
        // Compressing has to refuse the same texts; here the column is not compared.
        try {
            Comprimi(c.nodux);
            ADD_FAILURE() << "compressed: " << c.nodux;
        } catch (const ErroreColonna&) {
        }
    }
}

} // namespace
} // namespace teliera
