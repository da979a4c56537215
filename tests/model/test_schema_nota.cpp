// The note's schema (docs/nota.xsd) holds what the writer writes: every note written, of every
// shape, and every example once written, validates against it with xmllint.

#include "nota_helpers.h"
#include "note_casuali.h"

#include <teliera/model.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace teliera {
namespace {

using test::F;
using test::G;

// xmllint's verdict on `xml` against the schema; its complaint on failure.
::testing::AssertionResult Valida(const std::string& xml) {
    // The process id in the name keeps test processes running at the same time off each other's
    // files. Within one process each call writes the same two names again, which works because
    // each call removes them before it returns.
    const auto file = std::filesystem::temp_directory_path() /
                      ("schema_nota_" + std::to_string(::getpid()) + ".xml");
    // The unnamed stream dies at the end of this statement, which flushes and closes the file
    // before xmllint opens it.
    std::ofstream(file, std::ios::binary) << xml;
    const auto errori = file.string() + ".err";
    // TELIERA_SCHEMA is joined to the literals beside it, so the macro must expand to a string
    // literal. Only the error output is redirected, to the file read back below.
    const int esito = std::system(
        ("xmllint --noout --schema '" TELIERA_SCHEMA "' '" + file.string() + "' 2>'" + errori + "'")
            .c_str());
    std::stringstream lamentela;
    lamentela << std::ifstream(errori).rdbuf();
    std::filesystem::remove(file);
    std::filesystem::remove(errori);
    // Zero means that the shell ran xmllint and that it accepted the file. The complaint was
    // already read, so removing the files first loses nothing.
    if (esito == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << lamentela.str() << "\nin: " << xml;
}

std::string Leggi(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as they are on disk, line ends included.
    std::stringstream testo;
    testo << std::ifstream(file, std::ios::binary).rdbuf();
    return testo.str();
}

TEST(SchemaNota, EveryShapeOfNoteWrittenValidates) {
    // Markup characters in the comment and a CR LF in the layout must come out of ToXML escaped
    // well enough to parse.
    auto commentata = G(1, {F(2, "A")});
    commentata->SetCommento("ordito & <trama>");
    commentata->SetDisposizione("pettine 12/2\r\naltezza 150");
    auto descritta = G(3, {F(1, "B"), F(12, "C")});
    descritta->SetDescrizione("riga");
    auto soloDisposizione = G(1, {F(1, "A")});
    soloDisposizione->SetDisposizione("a punta");
    // Repetitions of 0 and -3: the schema has to take what the writer makes of counts below 1.
    auto conteggiBassi = G(0, {F(1, "A")});
    auto sotto = Gruppo::Nuovo();
    sotto->SetRipetizione(-3);
    sotto->AggiungiNuovoFilo(1, "B");
    conteggiBassi->AggiungiGruppo(sotto);
    // The note's yarns and article, the yarns with every field and with the letter alone.
    auto conFilati = G(1, {F(2, "A"), F(1, "B")});
    Filato pieno;
    pieno.Lettera = "A";
    pieno.Nome = "Cotone 2/48 & blu";
    pieno.Colore = 0x1F2A5C;
    pieno.Titolo = LeggiTitolo("2/48Nm");
    pieno.Fornitore = "F-118";
    pieno.Prezzo = 12.5;
    Filato soloLettera;
    soloLettera.Lettera = "B";
    // The two yarns carry the letters of the threads above, one with its fields filled in and one
    // with nothing but its letter.
    conFilati->SetFilati({pieno, soloLettera});
    conFilati->SetArticolo({"ART-7", "Popeline"});
    const GruppoPtr casi[] = {
        G(1, {F(1, "A")}),
        conFilati,
        commentata,
        soloDisposizione,
        G(1, {descritta, F(4, "D"), G(2, {G(5, {F(32767, "E")})})}),
        G(1, {F(2, "\xC3\xA8"), F(1, "Z")}),
        conteggiBassi,
    };
    for (const GruppoPtr& nota : casi)
        EXPECT_TRUE(Valida(nota->ToXML()));
    // Random notes of many shapes, as a host makes them.
    std::mt19937 rng(26);
    // The generator starts from a fixed seed, so a failure does not depend on a random start.
    test::FormaCasuale forma;
    forma.profondita = 6;
    forma.gruppiVuoti = true;
    forma.ripetizioneMinima = 1;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Valida(test::NotaCasuale(rng, forma)->ToXML()));
}

TEST(SchemaNota, TheExamplesValidateAsTheWriterWritesThem) {
    int esempi = 0;
    for (const auto& voce : std::filesystem::directory_iterator(TELIERA_ESEMPI)) {
        if (voce.path().extension() != ".xml")
            continue;
        SCOPED_TRACE(voce.path().string());
        ++esempi;
        EXPECT_TRUE(Valida(LeggiNota(Leggi(voce.path()))->ToXML()));
    }
    // Without this floor an empty examples directory would pass, since the loop would check
    // nothing.
    EXPECT_GE(esempi, 2);
    const std::filesystem::path cartella(TELIERA_ESEMPI);
    // The example in the written form validates as it is.
    EXPECT_TRUE(Valida(Leggi(cartella / "ordito.xml")));
    std::string nodux = Leggi(cartella / "ordito.nodux");
    // Cuts the line ends closing the file: for "1A\n\n" the last other character is at 1, so the
    // erase starts at 2.
    nodux.erase(nodux.find_last_not_of('\n') + 1);
    EXPECT_TRUE(Valida(LeggiNODUX(nodux)->ToXML()));
}

TEST(SchemaNota, WhatTheWriterNeverWritesIsRefused) {
    // Each note is off in its own way: the count before the letter, a count in words, a group
    // holding just a thread, Colore straight under Nota, a root in lower case, and a comment after
    // the threads.
    const char* cattivi[] = {
        "<Nota><Filo><NumeroFili>2</NumeroFili><CodiceFilato>A</CodiceFilato></Filo></Nota>",
        "<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>tre</NumeroFili></Filo></Nota>",
        "<Nota><Gruppo><Filo><CodiceFilato>A</CodiceFilato></Filo></Gruppo></Nota>",
        "<Nota><Colore><CodiceFilato>A</CodiceFilato></Colore></Nota>",
        "<nota><Filo><CodiceFilato>A</CodiceFilato></Filo></nota>",
        "<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo><Commento>x</Commento></Nota>",
    };
    for (const char* xml : cattivi)
        EXPECT_FALSE(Valida(xml)) << xml;
}

} // namespace
} // namespace teliera
