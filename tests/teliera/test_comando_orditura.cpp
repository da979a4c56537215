// teliera orditura run as a user runs it: the table, the CSV, the floor sheet in PDF, and bad
// input refused before anything is written.

#include "esegui_comando.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Esito = test::EsitoComando;

// Runs the built tool with `argomenti` as its command line, subcommand first. `ingresso` goes to
// its standard input, which the tests use when they name no note file.
Esito Esegui(const QStringList& argomenti, const QByteArray& ingresso = {}) {
    return test::EseguiComando(TELIERA_ESEGUIBILE, argomenti, ingresso);
}

// TELIERA_ESEMPI must be a string literal, because the path is made by joining adjacent literals.
// The expected figures below rest on this note's order of 34 threads.
const QString Ordito = TELIERA_ESEMPI "/ordito.xml";

TEST(ComandoOrditura, TheTableGivesInputsFiguresAndEverySection) {
    // 100 ends, a repeat of 34 on a creel of 34: sections of 34, 34 and 32.
    const Esito e = Esegui({"orditura", Ordito, "--fili", "100", "--cantra", "34", "--lunghezza",
                            "10", "--sfrido", "5", "--riduzione", "10"});
    ASSERT_EQ(e.stato, 0) << e.errore;
    EXPECT_EQ(e.errore, "");
    // The whole output is compared, so spacing and order count too. Widths are ends over ends per
    // cm: 34 / 10 = 3.4 and 32 / 10 = 3.2. Sections 1 and 2 share a creel, so a cone carries 10 x
    // 2 x 1.05 = 21.0 m; section 3 stops two A short (14, not 16), needs its own creel and carries
    // 10 x 1 x 1.05 = 10.5 m.
    EXPECT_EQ(e.uscita,
              "Orditura: a sezioni\n"
              "Fili dell'ordito: 100 (ripetizione di 34 fili)\n"
              "Cantra: 34 rocche\n"
              "Lunghezza: 10.0 m\n"
              "Sfrido: 5.0%\n"
              "Riduzione: 10.0 fili/cm\n"
              "Sezioni: 3\n"
              "Fili per sezione: 34 fili (1 ripetizione) nelle prime 2, l'ultima 32 fili\n"
              "Larghezza della sezione: 3.4 cm\n"
              "Cantre da preparare: 2\n"
              "Metri per rocca: lunghezza x sezioni con la stessa cantra x (1 + sfrido)\n"
              "\n"
              "Sezione 1: fili 1-34 (34), 3.4 cm\n"
              "  Ordine: 4A(2B2C)*3 (1D2A1E2A1E)*2 4A\n"
              "  Cantra: A 16, B 6, C 6, D 2, E 4; per 2 sezioni; 21.0 m per rocca\n"
              "\n"
              "Sezione 2: fili 35-68 (34), 3.4 cm\n"
              "  Ordine: 4A(2B2C)*3 (1D2A1E2A1E)*2 4A\n"
              "  Cantra: stessa cantra della sezione 1\n"
              "\n"
              "Sezione 3: fili 69-100 (32), 3.2 cm\n"
              "  Ordine: 4A(2B2C)*3 (1D2A1E2A1E)*2 2A\n"
              "  Cantra: A 14, B 6, C 6, D 2, E 4; per questa sezione; 10.5 m per rocca\n");

    // The example of the manual: five sections of 17 repeats and one of 510 ends.
    const Esito esempio = Esegui({"orditura", Ordito, "--fili", "3400", "--cantra", "600"});
    // A section takes whole repeats: 17 x 34 = 578 fits the creel of 600, 18 x 34 = 612 does not.
    // Five such sections cover 2890 ends and leave 510, which is 15 repeats.
    EXPECT_NE(esempio.uscita.find("Sezioni: 6\nFili per sezione: 578 fili (17 ripetizioni) nelle "
                                  "prime 5, l'ultima 510 fili\n"),
              std::string::npos)
        << esempio.uscita;
    // The line break right after the bracket matters: without --riduzione there is no width to
    // print.
    EXPECT_NE(esempio.uscita.find("Sezione 6: fili 2891-3400 (510)\n"), std::string::npos);
}

TEST(ComandoOrditura, CsvHasARowPerSectionAndColour) {
    // Without --fili the warp is the note's own 34 ends. In the beam case 35 ends split into 18
    // and 17, and end 35 starts the order again with an A, which is why the second beam has 12 of
    // them.
    const struct {
        QStringList argomenti;
        // Rows go by section, then by colour letter and not by first appearance: ends 10-18 begin
        // with B, yet their A row comes first.
        std::string uscita;
    } casi[] = {
        // A repeat longer than the creel: 9, 9, 8, 8 ends, each creel from its own stretch.
        {{"--cantra", "10", "--riduzione", "2"},
         "sezione,primo,ultimo,fili,larghezza_cm,colore,rocche\n"
         "1,1,9,9,4.5,A,4\n1,1,9,9,4.5,B,3\n1,1,9,9,4.5,C,2\n"
         "2,10,18,9,4.5,A,1\n2,10,18,9,4.5,B,3\n2,10,18,9,4.5,C,4\n2,10,18,9,4.5,D,1\n"
         "3,19,26,8,4.0,A,5\n3,19,26,8,4.0,D,1\n3,19,26,8,4.0,E,2\n"
         "4,27,34,8,4.0,A,6\n4,27,34,8,4.0,E,2\n"},
        // Beams: the section is the beam, as wide as the warp; no ends per cm, no width.
        {{"--cantra", "20", "--diretta", "--subbi", "2", "--fili", "35"},
         "sezione,primo,ultimo,fili,larghezza_cm,colore,rocche\n"
         "1,1,18,18,,A,5\n1,1,18,18,,B,6\n1,1,18,18,,C,6\n1,1,18,18,,D,1\n"
         "2,19,35,17,,A,12\n2,19,35,17,,D,1\n2,19,35,17,,E,4\n"},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui(QStringList{"orditura", Ordito, "--csv"} + c.argomenti);
        EXPECT_EQ(e.stato, 0) << e.errore;
        EXPECT_EQ(e.uscita, c.uscita) << c.argomenti.join(' ').toStdString();
    }
    // A colour that CSV must quote, the note from standard input.
    const Esito e = Esegui({"orditura", "--cantra", "5", "--csv"},
                           "<Nota><Filo><CodiceFilato>,</CodiceFilato><NumeroFili>3</NumeroFili>"
                           "</Filo></Nota>");
    // The colour is itself a comma, so unquoted it would add a column to the row. The empty field
    // before it is the width, left blank without --riduzione.
    EXPECT_EQ(e.uscita, "sezione,primo,ultimo,fili,larghezza_cm,colore,rocche\n1,1,3,3,,\",\",3\n")
        << e.errore;
}

TEST(ComandoOrditura, BadInputIsRefusedAndWritesNothing) {
    QTemporaryDir dir;
    // Only the path is made here, not the file, so if it exists later the tool wrote it.
    const QString pdf = dir.filePath("piano.pdf");
    const struct {
        QStringList argomenti;
        QByteArray ingresso;
        // In these rows 2 means an option missing, out of range or not allowed with the others; 1
        // means the options were accepted but give no plan, as with a note without threads. A zero
        // can be either: --cantra 0 ends with 2, --lunghezza 0 with 1.
        int stato;
        // A piece of the message, enough to show which check refused the input. For 3400 ends on 5
        // beams it is the creel needed, 3400 / 5 = 680, against the 600 given.
        const char* dice;
    } casi[] = {
        {{Ordito}, {}, 2, "--cantra"},
        {{Ordito, "--cantra", "0"}, {}, 2, "--cantra"},
        {{Ordito, "--cantra", "10", "--fili", "18446744073709551616"}, {}, 2, "--fili"},
        {{Ordito, "--cantra", "10", "--riduzione", "20", "--altezza", "100"}, {}, 2, "--altezza"},
        {{Ordito, "--cantra", "10", "--subbi", "2"}, {}, 2, "--subbi"},
        {{Ordito, "--cantra", "10", "--csv", "-o", pdf}, {}, 2, "--csv"},
        {{Ordito, "--cantra", "10", "--articolo", "X"}, {}, 2, "--articolo"},
        {{Ordito, "--cantra", "10", "--lunghezza", "0"}, {}, 1, "lunghezza"},
        {{Ordito, "--cantra", "10", "--riduzione", "0"}, {}, 1, "riduzione"},
        {{Ordito, "--cantra", "600", "--fili", "3400", "--diretta", "--subbi", "5"},
         {},
         1,
         "680 rocche"},
        {{"--cantra", "10"}, "<Nota/>", 1, "la nota non ha fili"},
        {{"--cantra", "10", "-o", pdf}, "<Nota/>", 1, "la nota non ha fili"},
        {{Ordito, "--cantra", "0", "-o", pdf}, {}, 2, "--cantra"},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui(QStringList{"orditura"} + c.argomenti, c.ingresso);
        const std::string comando = c.argomenti.join(' ').toStdString();
        EXPECT_EQ(e.stato, c.stato) << comando << ": " << e.errore;
        EXPECT_EQ(e.uscita, "") << comando;
        EXPECT_NE(e.errore.find(c.dice), std::string::npos) << comando << ": " << e.errore;
        EXPECT_EQ(std::count(e.errore.begin(), e.errore.end(), '\n'), 1) << e.errore;
        // Checked in the rows without -o as well. The path is shared, so a file written by one row
        // would make the later rows fail too.
        EXPECT_FALSE(QFile::exists(pdf)) << comando;
    }
}

// Text of the given pages, counted from 1, as pdftotext lays it out; the program must be on the
// PATH. If it cannot start, the result is empty and the callers' searches fail.
std::string Testo(const QString& pdf, int primaPagina, int ultimaPagina) {
    QProcess p;
    p.start("pdftotext", {"-f", QString::number(primaPagina), "-l", QString::number(ultimaPagina),
                          "-layout", pdf, "-"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

TEST(ComandoOrditura, TheFloorSheetHasTheCreelsAndTheThreadListAcrossPages) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("piano.pdf");
    const Esito e = Esegui({"orditura", Ordito, "--fili", "3400", "--cantra", "600", "--lunghezza",
                            "1000", "--sfrido", "5", "--riduzione", "20", "--articolo", "Art. 812",
                            "--colori", "A=200,30,30,B=30,30,200", "-o", pdf});
    ASSERT_EQ(e.stato, 0) << e.errore;
    EXPECT_EQ(e.uscita + e.errore, "");
    const std::string prima = Testo(pdf, 1, 1);
    // 578 ends at 20 per cm are 28.9 cm. The metres per cone are 1000 x 5 x 1.05 = 5250 for the
    // shared creel and 1000 x 1 x 1.05 = 1050 for the last.
    for (const char* atteso :
         {"Scheda articolo Art. 812", "Piano di orditura", "Cantra:", "600 rocche",
          "Cantre da preparare:", "lunghezza x sezioni con la stessa cantra x (1 + sfrido)",
          "28.9 cm", "come 1", "Cantra della sezione 1 (per 5 sezioni, 5250.0 m per rocca)",
          "Cantra della sezione 6 (per 1 sezione, 1050.0 m per rocca)",
          "Fili della sezione 1, come l'orditore li segue"})
        EXPECT_NE(prima.find(atteso), std::string::npos) << atteso << "\n" << prima;
    // The thread list runs on over the next pages, each under the header; pdftotext writes
    // the ligature of "fi" as one character, so the counts are looked for without it.
    const std::string tutto = Testo(pdf, 1, 99);
    // Runs are joined across repeats: the four A closing the first (31-34) and the four opening
    // the second (35-38) make 31–38. 17 is a single D, and 575–578 closes the section.
    for (const char* corsa : {"1–4", "17 ", "31–38", "575–578"})
        EXPECT_NE(tutto.find(corsa), std::string::npos) << corsa;
    const std::string seconda = Testo(pdf, 2, 2);
    EXPECT_NE(seconda.find("Scheda articolo Art. 812"), std::string::npos) << seconda;
    EXPECT_NE(seconda.find("Pag. 2"), std::string::npos) << seconda;
}

} // namespace

namespace {

// The heading is the note's code and name joined by " - "; --articolo replaces both.
TEST(ComandoOrditura, TheFloorSheetNamesTheNotesArticleUnlessTheOptionGivesOne) {
    const QByteArray nota = "<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>40</NumeroFili>"
                            "</Filo><Filati><Filato Lettera=\"A\" Colore=\"#1F2A5C\"/></Filati>"
                            "<Articolo Codice=\"ART-7\" Nome=\"Popeline\"/></Nota>";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("piano.pdf");
    struct Caso {
        QStringList opzioni;
        const char* intestazione;
    };
    const Caso casi[] = {
        {{}, "Scheda articolo ART-7 - Popeline"},
        {{"--articolo", "Art. 812"}, "Scheda articolo Art. 812"},
    };
    for (const Caso& c : casi) {
        const Esito e =
            Esegui(QStringList{"orditura", "--cantra", "10", "-o", pdf} + c.opzioni, nota);
        // Both cases write the same path, so going on after a failure could read the sheet left by
        // the case before.
        ASSERT_EQ(e.stato, 0) << e.errore;
        const std::string prima = Testo(pdf, 1, 1);
        EXPECT_NE(prima.find(c.intestazione), std::string::npos) << prima;
    }
}

} // namespace
