// teliera filati and teliera tessuto run as a user runs them: tables, CSV, pictures, and bad
// input handled as the other commands handle it.

#include "esegui_comando.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Esito = test::EsitoComando;

// Runs the built program in a process of its own; without the last argument its standard input is
// empty.
Esito Esegui(const QStringList& argomenti, const QByteArray& ingresso = {}) {
    return test::EseguiComando(TELIERA_ESEGUIBILE, argomenti, ingresso);
}

// A failure as the tool reports one: the status, nothing on standard output, one line on
// standard error.
void FallisceCosi(const Esito& e, int stato, const QString& comando) {
    EXPECT_EQ(e.stato, stato) << comando.toStdString() << ": " << e.errore;
    EXPECT_EQ(e.uscita, "") << comando.toStdString();
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // without scanning the rest.
    EXPECT_EQ(e.errore.rfind("teliera: ", 0), 0u) << comando.toStdString() << ": " << e.errore;
    // Exactly one newline: an empty message fails here, and so does one that runs over several
    // lines, such as a usage text.
    EXPECT_EQ(std::count(e.errore.begin(), e.errore.end(), '\n'), 1) << e.errore;
}

const QString Ordito = TELIERA_ESEMPI "/ordito.xml";
const QString Trama = TELIERA_ESEMPI "/trama.xml";
// The example notes written out thread by thread: 34 warp threads (16 A, 6 B, 6 C, 2 D, 4 E) and
// 32 weft threads. Warp uses letters A to E and weft F to H, so a pixel's colour alone tells which
// of the two lies on top.
const std::string SviluppoOrdito = "AAAABBCCBBCCBBCCDAAEAAEDAAEAAEAAAA";
const std::string SviluppoTrama = "FFFFFFGGGHGGGHGGGHGGGHGGGHFFFFFF";

} // namespace

TEST(ComandoFilati, TableAndCsv) {
    // 80 threads of 100 m, 5% waste: two repeats of the example and AAAA BBCC BBCC.
    const QStringList argomenti = {
        "filati", Ordito,     "--lunghezza", "100",      "--fili",
        "80",     "--sfrido", "5",           "--titolo", "A=30Nm,B=50tex"};
    // A has 2 x 16 + 4 = 36 threads, so 36 x 100 x 1.05 = 3780 m, and at 30 Nm 3780 / 30 = 126 g.
    // B's 1680 m at 50 tex weigh 1680 x 50 / 1000 = 84 g. C, D and E have no count, so their
    // weight is left out, and with it the total: a partial sum would pass for the whole.
    const struct {
        QStringList extra;
        std::string uscita;
    } casi[] = {
        {{},
         "Colore  Fili   Metri  Grammi\n"
         "A         36  3780.0   126.0\n"
         "B         16  1680.0    84.0\n"
         "C         16  1680.0       -\n"
         "D          4   420.0       -\n"
         "E          8   840.0       -\n"
         "Totale    80  8400.0       -\n"},
        {{"--csv"},
         "colore,fili,metri,grammi\nA,36,3780.0,126.0\nB,16,1680.0,84.0\nC,16,1680.0,\n"
         "D,4,420.0,\nE,8,840.0,\nTotale,80,8400.0,\n"},
        // Every colour with a count: the total weight too. Later options win.
        {{"--fili", "34", "--sfrido", "0", "--titolo", "A=30Nm,B=50tex,C=1tex,D=2Nm,E=3.0NM",
          "--csv"},
         "colore,fili,metri,grammi\nA,16,1600.0,53.3\nB,6,600.0,30.0\nC,6,600.0,0.6\n"
         "D,2,200.0,100.0\nE,4,400.0,133.3\nTotale,34,3400.0,317.3\n"},
    };
    for (const auto& c : casi) {
        // The extra options go last so that they override the shared ones. In the third case the
        // total is summed before rounding: the printed weights add up to 317.2, the exact ones to
        // 317.27, shown as 317.3.
        const Esito e = Esegui(argomenti + c.extra);
        EXPECT_EQ(e.stato, 0) << e.errore;
        EXPECT_EQ(e.uscita, c.uscita);
        EXPECT_EQ(e.errore, "");
    }
    // One repeat from standard input when --fili is absent; a colour that CSV must quote.
    const Esito e = Esegui({"filati", "--lunghezza", "2.5", "--csv"},
                           "<Nota><Filo><CodiceFilato>,</CodiceFilato><NumeroFili>3</NumeroFili>"
                           "</Filo></Nota>");
    // 3 threads x 2.5 m = 7.5 m. The weight column stays, empty, even when no count is given at
    // all.
    EXPECT_EQ(e.uscita, "colore,fili,metri,grammi\n\",\",3,7.5,\nTotale,3,7.5,\n") << e.errore;
}

TEST(ComandoFilati, CountSystemsShrinkageAndPrices) {
    // 100 m of warp, 20% shrinkage: 125 m on the loom; 10% waste: 137.5 m a thread. A at 30 Nm
    // weighs 2200 / 30 = 73.3 g, at 12 a kg 0.88; B two plies of 48 Nm (24 Nm resultant):
    // 825 / 24 = 34.4 g, 0.34 at 10.
    const Esito e =
        Esegui({"filati", Ordito, "--lunghezza", "100", "--accorciamento", "20", "--sfrido", "10",
                "--titolo", "A=30Nm, B=2/48Nm", "--prezzo", "A=12,B=10"});
    EXPECT_EQ(e.stato, 0) << e.errore;
    // The formulas come before the table here, where shrinkage and prices are given; the plain
    // table in the test above has none. The totals of weight and cost are dashes because C, D and
    // E lack both count and price, while the metres still add up: 34 x 137.5 = 4675.
    EXPECT_EQ(e.uscita, "Metri per filo = lunghezza / (1 - accorciamento) x (1 + sfrido) = "
                        "100.0 / (1 - 20.0/100) x (1 + 10.0/100) = 137.500\n"
                        "Grammi = metri x tex / 1000; tex = 1000/Nm = 590.5/Ne = dtex/10 = "
                        "den/9, per i capi (2/48Nm: 2 x 1000/48)\n"
                        "Costo = grammi / 1000 x prezzo al kg\n"
                        "Colore  Fili   Metri  Grammi  Costo\n"
                        "A         16  2200.0    73.3   0.88\n"
                        "B          6   825.0    34.4   0.34\n"
                        "C          6   825.0       -      -\n"
                        "D          2   275.0       -      -\n"
                        "E          4   550.0       -      -\n"
                        "Totale    34  4675.0       -      -\n");
    // Every system: 30 Ne = 19.68 tex, 167 dtex = 16.7 tex, 150 den = 16.67 tex; the decimal
    // comma and a blank before the unit.
    const Esito csv = Esegui({"filati", Ordito, "--lunghezza", "100", "--csv", "--titolo",
                              "A=30Ne,B=167dtex, C=150den,D=48,5Nm,E=24 Nm", "--prezzo",
                              "A=1,B=1,C=1,D=1,E=2,5"});
    // A comma between digits is a decimal point and one before a letter separates entries, so
    // "D=48,5Nm,E=24 Nm" holds two counts. D: 200 / 48.5 = 4.1 g, which at 1 a kg rounds to 0.00.
    // Costs too are summed before rounding: the printed ones make 0.09, the exact ones 0.097,
    // hence 0.10.
    EXPECT_EQ(csv.uscita, "colore,fili,metri,grammi,costo\nA,16,1600.0,31.5,0.03\n"
                          "B,6,600.0,10.0,0.01\nC,6,600.0,10.0,0.01\nD,2,200.0,4.1,0.00\n"
                          "E,4,400.0,16.7,0.04\nTotale,34,3400.0,72.3,0.10\n")
        << csv.errore;
}

TEST(ComandoFilati, ACountForAColourTheNoteLacksIsTakenWithAWarning) {
    const Esito e =
        Esegui({"filati", Ordito, "--lunghezza", "1", "--titolo", "A=30Nm,Z=30Nm", "--csv"});
    EXPECT_EQ(e.stato, 0);
    // A warning begins with "avviso:" and leaves the status at 0, unlike the "teliera: " line of a
    // failure; the table is still written to standard output.
    EXPECT_EQ(e.errore, "avviso: --titolo Z: la nota non ha il colore Z\n");
    // Only the header and the first row are compared: 16 threads of 1 m at 30 Nm weigh 16 / 30 =
    // 0.53 g, printed as 0.5.
    EXPECT_EQ(e.uscita.rfind("colore,fili,metri,grammi\nA,16,16.0,0.5\n", 0), 0u) << e.uscita;
}

TEST(ComandoFilati, ARefusedCountSaysWhatIsWrongWithIt) {
    // Each message must quote the part at fault. 1e308 would fit a double, and is refused for its
    // exponent, not its size. In "A=30Nm,5" the comma follows a unit, so the 5 is an entry of its
    // own and not a decimal.
    const struct {
        const char* titolo;
        const char* dice;
    } casi[] = {
        {"A=-5Nm", "\"-5Nm\": il numero deve essere maggiore di 0"},
        {"A=1e308Nm", "\"1e308Nm\": il numero va scritto in cifre, senza esponente"},
        {"A=30kg", "l'unita' \"kg\" non e' Nm, Ne, tex, dtex o den"},
        {"A=30Nm,5", "\"5\" non e' colore=valore"},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui({"filati", Ordito, "--lunghezza", "1", "--titolo", c.titolo});
        FallisceCosi(e, 2, c.titolo);
        EXPECT_NE(e.errore.find(c.dice), std::string::npos) << e.errore;
    }
    // 400 nines are beyond the range of a double, yet written in plain digits, so the exponent
    // rule does not catch them.
    const Esito lungo =
        Esegui({"filati", Ordito, "--lunghezza", "1", "--titolo", "A=" + QString(400, '9') + "Nm"});
    FallisceCosi(lungo, 2, "400 digits");
    // The argument alone is longer than 400 characters, so a message under 250 cannot repeat it
    // whole.
    EXPECT_LT(lungo.errore.size(), 250u) << lungo.errore;
}

TEST(ComandoFilati, BadInput) {
    QTemporaryDir dir;
    // Status 2 means that the arguments are refused as written, 1 that they are accepted but the
    // note cannot be read or used. A shrinkage of 100 would divide by 1 - 100/100 = 0, and
    // 18446744073709551616 is 2^64, one more than 64 unsigned bits hold. A repeated option
    // overrides the earlier one, but a colour given twice within --titolo is an error. The decimal
    // comma that --titolo and --prezzo take is refused in --lunghezza. An empty note has no repeat
    // with which to fill 5 threads.
    const struct {
        QStringList argomenti;
        QByteArray ingresso;
        int stato;
    } casi[] = {
        {{"filati", Ordito}, {}, 2},
        {{"filati", Ordito, "--lunghezza"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "-1"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1,5"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--fili", "0"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--fili", "18446744073709551616"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--sfrido", "cinque"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--titolo", "A=30kg"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--titolo", "A=30Nm,A=20Nm"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--titolo", "=30Nm"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--larghezza", "2"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--accorciamento", "100"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--prezzo", "A=-1"}, {}, 2},
        {{"filati", Ordito, "--lunghezza", "1", "--prezzo", "A"}, {}, 2},
        {{"filati", Ordito, Ordito, "--lunghezza", "1"}, {}, 2},
        {{"filati", dir.filePath("manca.xml"), "--lunghezza", "1"}, {}, 1},
        {{"filati", "--lunghezza", "1"}, "<Nota><Filo>", 1},
        {{"filati", "--lunghezza", "1", "--fili", "5"}, "<Nota/>", 1},
    };
    for (const auto& c : casi)
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.argomenti.join(' '));
}

TEST(ComandoTessuto, EveryPixelIsItsWarpOrItsWeft) {
    QTemporaryDir dir;
    const QString png = dir.filePath("tessuto.png");
    // At scale 1 a thread is one pixel, so the picture can be checked against the weave point by
    // point. 50 and 70 threads go past the repeats of 34 and 32, so the restart of both sequences
    // is covered too.
    const Esito e = Esegui({"tessuto", Ordito, "--trama", Trama, "--scala", "1", "--fili", "50",
                            "--trame", "70", "--colori",
                            "A=255,0,0,B=0,255,0,C=0,0,255,D=255,255,0,E=0,255,255,F=255,0,255,"
                            "G=128,0,0,H=0,128,0",
                            "-o", png});
    ASSERT_EQ(e.stato, 0) << e.errore;
    // On success the command is silent on both streams; joining them checks the two at once.
    EXPECT_EQ(e.uscita + e.errore, "");
    const QImage img(png);
    // An image that failed to load has a null size and stops the test here, before its pixels are
    // read.
    ASSERT_EQ(img.size(), QSize(50, 70));
    // The table is indexed by letter, so its order must match the A to H of the --colori argument
    // above.
    const auto colore = [](char c) {
        const QColor tavola[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255}, {255, 255, 0},
                                 {0, 255, 255}, {255, 0, 255}, {128, 0, 0}, {0, 128, 0}};
        return tavola[c - 'A'];
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Plain weave: the warp on top where column and pick have the same parity.
            const char atteso = (x + y) % 2 == 0 ? SviluppoOrdito[std::size_t(x) % 34]
                                                 : SviluppoTrama[std::size_t(y) % 32];
            // At (0,0) the sum is even and the warp shows, A, red; at (1,0) it is odd and the weft
            // shows, F, magenta; at (0,9) the weft is H. PNG is lossless, so colours can be
            // compared exactly. The assertion stops at the first wrong pixel instead of reporting
            // up to 3500.
            ASSERT_EQ(img.pixelColor(x, y), colore(atteso)) << x << ',' << y;
        }
}

TEST(ComandoTessuto, DefaultsAreWholeRepeatsAtFourPixels) {
    QTemporaryDir dir;
    const QString png = dir.filePath("tessuto.png");
    QFile file(Ordito);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The same note is read into memory so that the last case can pass it through standard input,
    // as "-".
    const QByteArray xml = file.readAll();
    const struct {
        QStringList argomenti;
        QByteArray ingresso;
        // With no --trama the height follows the warp note as well, giving 408 both ways. In the
        // last case --trame replaces the default height alone: 408 x 2 wide, 3 x 2 high.
        QSize dimensioni;
    } casi[] = {
        // 34 threads: 12 repeats make 408; the weft's 32 threads: 13 make 416.
        {{"tessuto", Ordito, "-o", png}, {}, QSize(408 * 4, 408 * 4)},
        {{"tessuto", Ordito, "--trama", Trama, "--armatura", "raso5", "-o", png},
         {},
         QSize(408 * 4, 416 * 4)},
        {{"tessuto", "-", "--armatura", "panama2/2", "--scala", "2", "--trame", "3", "-o", png},
         xml,
         QSize(408 * 2, 3 * 2)},
    };
    for (const auto& c : casi) {
        // The cases share one path; without this, a run that wrote nothing would be judged on the
        // picture of the case before.
        QFile::remove(png);
        const Esito e = Esegui(c.argomenti, c.ingresso);
        ASSERT_EQ(e.stato, 0) << e.errore;
        EXPECT_EQ(QImage(png).size(), c.dimensioni) << c.argomenti.join(' ').toStdString();
    }
}

// Without --scala, a picture that 4 pixels a thread would take past the limit is drawn at the
// largest scale that fits, and standard error says so; asked for, the scale is kept or refused.
TEST(ComandoTessuto, DefaultScaleShrinksToFit) {
    QTemporaryDir dir;
    const QString png = dir.filePath("tessuto.png");
    // At 4 pixels a thread the picture would take 4200 x 4 x 1000 x 4 = 67200000 pixels, just over
    // the limit of 67108864; at 3 it takes 37800000.
    const Esito e = Esegui({"tessuto", Ordito, "--fili", "4200", "--trame", "1000", "-o", png});
    ASSERT_EQ(e.stato, 0) << e.errore;
    // Past what QImage loads by default: the header alone.
    EXPECT_EQ(QImageReader(png).size(), QSize(4200 * 3, 1000 * 3));
    EXPECT_EQ(e.errore, "teliera: tessuto: scala di 3 pixel per filo: a 4 il tessuto di 4200 x "
                        "1000 fili passerebbe il limite di 67108864 pixel\n");
    QFile::remove(png);
    // A scale asked for that fits is drawn as asked, with no word of the default's shrinking.
    const Esito chiesta =
        Esegui({"tessuto", Ordito, "--scala", "2", "--fili", "4200", "--trame", "1000", "-o", png});
    ASSERT_EQ(chiesta.stato, 0) << chiesta.errore;
    EXPECT_EQ(QImageReader(png).size(), QSize(4200 * 2, 1000 * 2));
    EXPECT_EQ(chiesta.errore, "");
    // The picture just drawn must go, or the last check, that a refused run leaves no file, would
    // find it.
    QFile::remove(png);
    // Status 1 and not 2: 4 is a valid scale, and it is the size of the resulting picture that is
    // refused.
    FallisceCosi(
        Esegui({"tessuto", Ordito, "--scala", "4", "--fili", "4200", "--trame", "1000", "-o", png}),
        1, "--scala 4");
    EXPECT_FALSE(QFile::exists(png));
}

TEST(ComandoTessuto, BadInput) {
    QTemporaryDir dir;
    const QString png = dir.filePath("no.png");
    // As for filati, 2 is for arguments refused as written and 1 for work that cannot be done.
    // Scale 65 is out of range, while 64 is valid but makes 1000 threads 64000 pixels wide, past
    // the limit on the picture. Standard input cannot supply both warp and weft, so two "-" are
    // refused before the note is looked at. An empty weft note gives nothing to weave with.
    const struct {
        QStringList argomenti;
        QByteArray ingresso;
        int stato;
    } casi[] = {
        {{"tessuto", "-o", png}, {}, 2},
        {{"tessuto", Ordito}, {}, 2},
        {{"tessuto", Ordito, Trama, "-o", png}, {}, 2},
        {{"tessuto", Ordito, "--armatura", "saia", "-o", png}, {}, 2},
        {{"tessuto", Ordito, "--scala", "65", "-o", png}, {}, 2},
        {{"tessuto", Ordito, "--fili", "0", "-o", png}, {}, 2},
        {{"tessuto", Ordito, "--trame", "1000001", "-o", png}, {}, 2},
        {{"tessuto", Ordito, "--colori", "A=1,2", "-o", png}, {}, 2},
        {{"tessuto", "-", "--trama", "-", "-o", png}, "<Nota/>", 2},
        {{"tessuto", "-", "-o", png}, "<Nota><Filo>", 1},
        {{"tessuto", Ordito, "--trama", "-", "-o", png}, "<Nota/>", 1},
        {{"tessuto", dir.filePath("manca.xml"), "-o", png}, {}, 1},
        {{"tessuto", Ordito, "--scala", "64", "--fili", "1000", "-o", png}, {}, 1},
        {{"tessuto", Ordito, "-o", dir.filePath("manca/no.png")}, {}, 1},
    };
    for (const auto& c : casi) {
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.argomenti.join(' '));
        // A failed run must leave no picture behind, not even an empty or partial one.
        EXPECT_FALSE(QFile::exists(png));
    }
}

TEST(ComandiColori, DiagramAndPrintoutShowTheSwatches) {
    QTemporaryDir dir;
    const QString png = dir.filePath("disegno.png"), pdf = dir.filePath("nota.pdf"),
                  anteprima = dir.filePath("anteprima.png");
    // The example's first row is 4A, its second 2B; C has no colour given.
    const QString colori = "A=255,0,0,B=255,255,255";
    Esito e = Esegui({"disegna", Ordito, "--colori", colori, "-o", png});
    ASSERT_EQ(e.stato, 0) << e.errore;
    const QImage img(png);
    // Rows are equally high, so row k, counted from 0, has its middle at k * h + h / 2. Column 16
    // falls on the outline of a swatch and column 22 inside it.
    const int h = img.height() / 8; // seven rows and the spare one
    EXPECT_EQ(img.pixelColor(22, h / 2), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(16, h + h / 2), QColor(128, 128, 128)) << "outline of white";
    EXPECT_EQ(img.pixelColor(22, h + h / 2), QColor(255, 255, 255));
    // Sampled where the outline would be: inside, a white swatch could not be told from bare
    // paper.
    EXPECT_EQ(img.pixelColor(16, 2 * h + h / 2), QColor(255, 255, 255)) << "C has none";

    e = Esegui({"stampa", Ordito, "--colori", colori, "-o", pdf, "--anteprima", anteprima});
    ASSERT_EQ(e.stato, 0) << e.errore;
    EXPECT_TRUE(QFile::exists(pdf));
    const QImage preview(anteprima);
    int rossi = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < 30; ++x)
            rossi += preview.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rossi, 2 * 50) << "the swatches of the three rows of A, left of the labels";

    for (const QString comando : {"disegna", "stampa"}) {
        const QString out = dir.filePath("no");
        FallisceCosi(Esegui({comando, Ordito, "--colori", "A=300,0,0", "-o", out}), 2, comando);
        // Here --colori comes last with no value after it, which must be refused as a bad value
        // is.
        FallisceCosi(Esegui({comando, Ordito, "-o", out, "--colori"}), 2, comando);
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(ComandiColori, PrintoutSummary) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("nota.pdf"), senza = dir.filePath("senza.png"),
                  con = dir.filePath("con.png");
    // The printout without a summary gives the height to compare with. Both runs write the same
    // PDF, so the order matters: the text read below must be that of the second run, with the
    // summary.
    Esito e = Esegui({"stampa", Ordito, "-o", pdf, "--anteprima", senza});
    ASSERT_EQ(e.stato, 0) << e.errore;
    e = Esegui({"stampa", Ordito, "-o", pdf, "--anteprima", con, "--riepilogo", "--lunghezza",
                "100", "--titolo", "A=30Nm"});
    ASSERT_EQ(e.stato, 0) << e.errore;
    // The summary's lines below the rows: comment, arrangement, 5 colours and the total, and the
    // yarn table's title, header, 5 colours and total, with blank lines between.
    EXPECT_GT(QImage(con).height(), QImage(senza).height() + 15 * 12);

    // pdftotext comes with the project's packages.
    QProcess testo;
    testo.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(testo.waitForFinished(30000) && testo.exitCode() == 0);
    const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
    for (const char* atteso :
         {"Commento: Ordito camicia a righe & quadri", "Disposizione: Pettine 12/2, altezza 150 cm",
          "Filato per 100.0 m di ordito, sfrido 0.0%"})
        EXPECT_TRUE(letto.contains(QString::fromUtf8(atteso))) << atteso << '\n'
                                                               << letto.toStdString();
    // The pattern allows any number of blanks between columns, since -layout pads them to match
    // the page. 16 threads x 100 m = 1600 m, and 1600 / 30 = 53.3 g.
    EXPECT_TRUE(letto.contains(QRegularExpression("A +16 +1600.0 +53.3"))) << letto.toStdString();

    // The yarn options depend on each other: --lunghezza needs --riepilogo, and --fili needs
    // --lunghezza. The last two cases have both, but a malformed value.
    const QStringList cattivi[] = {{"--lunghezza", "100"},
                                   {"--riepilogo", "--fili", "5"},
                                   {"--riepilogo", "--lunghezza", "x"},
                                   {"--riepilogo", "--lunghezza", "1", "--titolo", "A"}};
    for (const QStringList& extra : cattivi) {
        const QString out = dir.filePath("no.pdf");
        FallisceCosi(Esegui(QStringList{"stampa", Ordito, "-o", out} + extra), 2, extra.join(' '));
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A note from another machine draws and prints its own yarn colours; --colori still wins.
TEST(ComandiColori, TheNotesOwnColoursUnlessTheOptionGivesOne) {
    // A and C carry a colour in the note's own yarn list and B is left out of it, so the row
    // between them must stay without a swatch.
    const QByteArray nota =
        "<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo><Filo><CodiceFilato>B</CodiceFilato>"
        "</Filo><Filo><CodiceFilato>C</CodiceFilato></Filo><Filati><Filato Lettera=\"A\" "
        "Colore=\"#1F2A5C\"/><Filato Lettera=\"C\" Colore=\"#00C000\"/></Filati></Nota>";
    QTemporaryDir dir;
    const QString png = dir.filePath("disegno.png"), pdf = dir.filePath("nota.pdf"),
                  anteprima = dir.filePath("anteprima.png");
    struct Caso {
        QStringList opzioni;
        QColor a, c;
    };
    // The second case gives A alone: C must keep the note's green, so the option replaces colours
    // letter by letter and not the whole list.
    const Caso casi[] = {
        {{}, QColor(0x1F, 0x2A, 0x5C), QColor(0, 0xC0, 0)},
        {{"--colori", "A=255,0,0"}, QColor(255, 0, 0), QColor(0, 0xC0, 0)},
    };
    for (const Caso& c : casi) {
        // No file is named, so the note is read from standard input.
        Esito e = Esegui(QStringList{"disegna", "-o", png} + c.opzioni, nota);
        ASSERT_EQ(e.stato, 0) << e.errore;
        const QImage img(png);
        const int h = img.height() / 4; // three rows and the spare one
        EXPECT_EQ(img.pixelColor(22, h / 2), c.a);
        EXPECT_EQ(img.pixelColor(16, h + h / 2), QColor(255, 255, 255)) << "B has none";
        EXPECT_EQ(img.pixelColor(22, 2 * h + h / 2), c.c);

        e = Esegui(QStringList{"stampa", "-o", pdf, "--anteprima", anteprima} + c.opzioni, nota);
        ASSERT_EQ(e.stato, 0) << e.errore;
        const QImage preview(anteprima);
        int tinta = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < 30; ++x)
                tinta += preview.pixelColor(x, y) == c.a;
        // The threshold is lower than for the example note because A has a single row here.
        EXPECT_GT(tinta, 20) << "A's swatch left of its label";
    }
}
