/*
 * Tests that draw notes and pictures on PDF and image surfaces and then check what came out. The
 * PDF is finished first and read back through pdftotext and pdftoppm, so both must be installed;
 * images are checked in memory by sampling or counting pixels. NotaDiRighe builds the numbered
 * note that both printing tests draw, and PixelDelColore does the counting.
 */
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/print.h>

#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace teliera;

namespace {

// Text of one page of a PDF, through pdftotext.
QString TestoPagina(const QString& pdf, int pagina) {
    QProcess p;
    // Equal -f and -l limit the output to one page, and "-" sends it to standard output. If the
    // program cannot start, the text is empty and the caller's checks fail.
    p.start("pdftotext",
            {"-f", QString::number(pagina), "-l", QString::number(pagina), "-layout", pdf, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Thread k has count k and colour A, so its label is kA. Threads 3 to 5 go into a group repeated
// four times, put in at position 3, after 1 and 2, so that the labels still run in order.
GruppoPtr NotaDiRighe(int righe) {
    auto nota = Gruppo::Nuovo();
    auto g = Gruppo::Nuovo();
    g->SetRipetizione(4);
    g->SetDescrizione("gruppo centrale");
    for (int k = 1; k <= righe; ++k)
        (k > 2 && k < 6 ? g : nota)->AggiungiNuovoFilo(static_cast<int16_t>(k), "A");
    nota->AggiungiGruppo(g, 3);
    return nota;
}

// Counts exact matches with the alpha byte masked off; a blended shade of the colour does not
// count.
int PixelDelColore(const QImage& img, QRgb colore) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colore & 0xFFFFFF);
    return n;
}

} // namespace

TEST(PrinterSurface, PdfConIntestazionePagineEEtichette) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("nota.pdf");
    {
        // The block ends the surface's life before other programs open the PDF.
        PrinterSurface s(pdf);
        EXPECT_EQ(s.ScaleMode(), Unit::Twip);
        // 190 / 25.4 * 1440 is about 10772 twips; the tolerance of 10 is half a point.
        EXPECT_NEAR(s.ScaleWidth(), 190 / 25.4 * 1440, 10); // A4 less 10 mm margins, in points
        QFont f(QStringLiteral("DejaVu Sans"), 10);
        s.SetFont(f);
        StampaIntestazione(s, 0, "Articolo 42", QImage());
        Stampa(s, "Articolo 42", QImage(), NotaDiRighe(80));
        s.Fine();
    }
    const QString p1 = TestoPagina(pdf, 1), p2 = TestoPagina(pdf, 2);
    EXPECT_TRUE(p1.contains("Scheda articolo Articolo 42")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("Pag. 1"));
    EXPECT_TRUE(p2.contains("Pag. 2")) << p2.toStdString();
    EXPECT_TRUE(p1.contains("x4"));
    EXPECT_TRUE(p1.contains("gruppo centrale"));
    // Labels in note order, across the break.
    QString tutto = p1 + p2 + TestoPagina(pdf, 3);
    // Each search starts at the last match, so a label out of order is not found and gives -1. The
    // \b keeps 1A from matching inside 11A.
    qsizetype dove = 0;
    for (int k = 1; k <= 80; ++k) {
        const qsizetype trovato =
            tutto.indexOf(QRegularExpression(QString("\\b%1A\\b").arg(k)), dove);
        ASSERT_GE(trovato, 0) << k;
        dove = trovato;
    }

    QProcess ppm;
    // Without antialiasing the grid keeps its exact grey, which PixelDelColore needs. The last
    // argument is a prefix, to which pdftoppm adds the page number.
    ppm.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "50", "-aa", "no", "-aaVector", "no", "-png",
                           pdf, dir.filePath("pagina")});
    ppm.waitForFinished();
    const QImage pagina(dir.filePath("pagina-1.png"));
    ASSERT_FALSE(pagina.isNull());
    // At 50 dpi an A4 page is about 413 pixels wide, so 1000 is more than two full lines.
    EXPECT_GT(PixelDelColore(pagina, qRgb(0x60, 0x60, 0x60)), 1000); // the printer's grid
}

TEST(PrinterSurface, VerdanaSostituitaDaUnSansSerifInstallato) {
    const QString famiglia = FamigliaInstallata("Verdana");
    EXPECT_TRUE(QFontDatabase::hasFamily(famiglia));
    // Where Verdana is installed, any installed family passes; the substitute is fixed only where
    // it is missing.
    if (!QFontDatabase::hasFamily("Verdana")) {
        EXPECT_EQ(famiglia, "DejaVu Sans");
    }
}

TEST(ImageSurface, GrigliaChiaraETestoMisuratoSulDispositivo) {
    ImageSurface s(400, 100);
    s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    EXPECT_EQ(s.TextHeight("|"), QFontMetricsF(s.Font(), &s.Immagine()).height());
    // CR LF is one line break: two lines, not three.
    EXPECT_EQ(s.TextHeight("a\r\nb"), 2 * s.TextHeight("|"));
    Stampa(s, "", QImage(), NotaDiRighe(10));
    EXPECT_GT(s.Height(), 100); // grew for the eleven rows of grid
    EXPECT_GT(PixelDelColore(s.Immagine(), qRgb(0xF4, 0xF4, 0xF4)), 100);
    EXPECT_GT(PixelDelColore(s.Immagine(), qRgb(0, 0, 0)), 100); // labels and brackets
}

TEST(ImageSurface, TestoNelColoreDiPrimoPianoNonInQuelloDellUltimaLinea) {
    ImageSurface s(100, 40);
    s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    s.Line(0, 39, 99, 39, 0x0000FF);
    s.Print("MMM");
    // The copy stops at row 29, so the red line on row 39 cannot be counted as text.
    const QImage testo = s.Immagine().copy(0, 0, 100, 30);
    EXPECT_GT(PixelDelColore(testo, qRgb(0, 0, 0)), 20);
    EXPECT_EQ(PixelDelColore(testo, qRgb(255, 0, 0)), 0);
}

TEST(ImageSurface, CresceTenendoIlDisegnoEntroIlLimite) {
    ImageSurface s(100, 50, Unit::Twip);
    s.Line(0, 10, 99, 10, 0x0000FF); // red in 0x00BBGGRR
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so this asks for 150 pixels. Line's coordinates
    // are pixels even on this twip surface, as the check at (50, 10) shows.
    s.SetHeight(150 * 15);
    EXPECT_EQ(s.Immagine().height(), 150);
    EXPECT_EQ(s.Immagine().pixel(50, 10), qRgb(255, 0, 0));
    EXPECT_EQ(s.Immagine().pixel(50, 120), qRgb(255, 255, 255));
    // Ten pixels past the limit: the call must throw and leave the image at its 150 rows.
    EXPECT_THROW(s.SetHeight(ImageSurface::AltezzaMassima * 15.0f + 150), Errore);
    EXPECT_EQ(s.Immagine().height(), 150);
    EXPECT_THROW(ImageSurface(ImageSurface::LarghezzaMassima + 1, 10), Errore);
}

TEST(ImageSurface, LogoADimensioneNaturale) {
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.setDotsPerMeterX(3780 * 2); // 192 dpi: half as wide on a 96-dpi box
    logo.setDotsPerMeterY(3780 * 2);
    ImageSurface s(100, 100);
    s.PaintPicture(logo, 10, 10);
    // The 30 x 20 logo is drawn as 15 x 10 from (10, 10), so (24, 19) is its last pixel and (26,
    // 21) lies just outside.
    EXPECT_EQ(s.Immagine().pixel(24, 19), qRgb(0, 0, 255));
    EXPECT_EQ(s.Immagine().pixel(26, 21), qRgb(255, 255, 255));
}
