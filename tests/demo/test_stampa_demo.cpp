// Print, Export PDF and Print Preview of the note on screen, under the article header asked for.

#include "demo_helpers.h"
#include "stampa_nota.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace teliera;
using test::DemoTest;

namespace {

/// The text of a PDF, by pdftotext; empty when the tool is missing.
QString TestoPdf(const QString& pdf) {
    const QString strumento = QStandardPaths::findExecutable("pdftotext");
    if (strumento.isEmpty())
        return {};
    QProcess p;
    p.start(strumento, {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool ComincaConPdf(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

// The printer and the PDF file get the header with the article asked for and the note's rows.
TEST_F(DemoTest, StampaEPdfConIntestazione) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString pdf = dir.filePath("ordito.pdf");
    const QString stampato = dir.filePath("stampante.pdf");
    Scrivi("ordito.pdf", "vecchio"); // replaced whole
    dialoghi.daSalvare = {pdf};
    Aziona("EsportaPdf");
    dialoghi.stampaSu = stampato;
    Aziona("Stampa");
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();

    for (const QString& p : {pdf, stampato}) {
        SCOPED_TRACE(p.toStdString());
        ASSERT_TRUE(ComincaConPdf(p));
        const QString testo = TestoPdf(p);
        if (testo.isEmpty())
            continue;
        EXPECT_TRUE(testo.contains("Scheda articolo Articolo 7")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("x3")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("quadro")) << testo.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf + ".parziale"));

    // The next run proposes the article of the last printout.
    demo::FinestraDemo dopo(impostazioni, dialoghi);
    dialoghi.articolo.reset();
    dopo.findChild<QAction*>("Anteprima")->trigger();
    EXPECT_EQ(dialoghi.proposto.Nome, "Articolo 7");
}

TEST_F(DemoTest, AnteprimaCresceConLaNota) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    Aziona("AnteprimaContinua");
    t().SetGruppo(test::NotaDelFile(test::Esempio("ordito.xml")));
    for (int i = 0; i < 40; ++i)
        t().GruppoNota()->AggiungiNuovoFilo(1, "A");
    Aziona("AnteprimaContinua");
    ASSERT_EQ(dialoghi.anteprime.size(), 2u);
    EXPECT_EQ(dialoghi.anteprime[0].width(), 718);
    EXPECT_GT(dialoghi.anteprime[1].height(), dialoghi.anteprime[0].height());
}

/// The pages of a PDF file.
int PaginePdf(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

/// A note of `fili` rows, the colours in turn.
GruppoPtr NotaLunga(int fili) {
    auto nota = Gruppo::Nuovo();
    for (int i = 0; i < fili; ++i)
        nota->AggiungiNuovoFilo(1, i % 2 ? "A" : "B");
    return nota;
}

// The print preview lays the note out on the pages the printer would print.
TEST_F(DemoTest, AnteprimaPaginaPerPagina) {
    t().SetGruppo(NotaLunga(300));
    Aziona("Anteprima");
    ASSERT_EQ(dialoghi.pagineAnteprima.size(), 1u);
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
    const QString stampato = dir.filePath("stampante.pdf");
    dialoghi.stampaSu = stampato;
    Aziona("Stampa");
    EXPECT_GT(dialoghi.pagineAnteprima[0], 2);
    EXPECT_EQ(dialoghi.pagineAnteprima[0], PaginePdf(stampato));
}

// Qt's preview dialog asks for the pages again when the page setup changes.
TEST(AnteprimaPagine, IlDialogoDiQtRistampaAlCambioDiPagina) {
    teliera::Teliera nota;
    nota.SetGruppo(NotaLunga(300));
    QPrinter printer(QPrinter::HighResolution);
    int stampe = 0;
    std::vector<int> pagine;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* anteprima = dialogo->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(anteprima, nullptr);
        pagine.push_back(anteprima->pageCount());
        anteprima->setLandscapeOrientation();
        anteprima->updatePreview();
        pagine.push_back(anteprima->pageCount());
        dialogo->reject();
    });
    demo::DialoghiQt().AnteprimaPagine(nullptr, printer, [&](QPrinter& p) {
        ++stampe;
        demo::StampaSuStampante(p, nota, {"Articolo", {}});
    });
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_GE(stampe, 2);
    EXPECT_GT(pagine[0], 2);
    EXPECT_GT(pagine[1], pagine[0]);
}

// Cancelled dialogs print nothing; a logo or a PDF that cannot be had is said so, by name.
TEST_F(DemoTest, StampaAnnullataOErrata) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    dialoghi.articolo.reset();
    dialoghi.daSalvare = {dir.filePath("mai.pdf")};
    Aziona("EsportaPdf");
    Aziona("AnteprimaContinua");
    Aziona("Anteprima");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("mai.pdf")));
    EXPECT_TRUE(dialoghi.anteprime.empty());
    EXPECT_TRUE(dialoghi.pagineAnteprima.empty());

    const QString logo = Scrivi("logo.png", "non un'immagine");
    dialoghi.articolo = demo::Articolo{"Articolo 7", logo};
    Aziona("AnteprimaContinua");
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains(logo));
    EXPECT_TRUE(dialoghi.anteprime.empty());
    Aziona("Anteprima");
    ASSERT_EQ(dialoghi.errori.size(), 2);
    EXPECT_TRUE(dialoghi.errori[1].contains(logo));
    EXPECT_TRUE(dialoghi.pagineAnteprima.empty());

    dialoghi.articolo = demo::Articolo{"Articolo 7", {}};
    const QString altrove = dir.filePath("manca/nota.pdf");
    dialoghi.daSalvare = {altrove};
    Aziona("EsportaPdf");
    ASSERT_EQ(dialoghi.errori.size(), 3);
    EXPECT_TRUE(dialoghi.errori[2].contains(altrove));
}

// The PDF of a long note is made beside the window, under a progress dialog: cancelled, the
// old file stays; left to its end, the new one is written.
TEST_F(DemoTest, PdfLungoConAvanzamento) {
    std::string xml = "<Nota>";
    for (int i = 0; i < 60000; ++i)
        xml += i % 2 ? "<Filo><CodiceFilato>A</CodiceFilato></Filo>"
                     : "<Filo><CodiceFilato>B</CodiceFilato><NumeroFili>3</NumeroFili></Filo>";
    t().SetXML(QString::fromStdString(xml + "</Nota>"));
    const QString pdf = Scrivi("lunga.pdf", "vecchio");
    const auto annullaQuandoAppare = [this] {
        QTimer::singleShot(900, &w, [this] {
            if (auto* d = w.findChild<QProgressDialog*>())
                if (auto* annulla = d->findChild<QPushButton*>())
                    annulla->click();
        });
    };

    annullaQuandoAppare();
    dialoghi.daSalvare = {pdf};
    Aziona("EsportaPdf");
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
    QFile vecchio(pdf);
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), "vecchio");

    dialoghi.daSalvare = {pdf};
    Aziona("EsportaPdf");
    EXPECT_TRUE(ComincaConPdf(pdf));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter("lunga.pdf").size(), 1)
        << "no temporary left beside it";
}

// A logo that reads goes on the page at the right margin of the header band.
TEST(StampaNota, LogoNellIntestazione) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    teliera::Teliera nota;
    nota.SetXML("<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo></Nota>");
    const QImage con = demo::Anteprima(nota, {"Articolo", logo});
    bool rosso = false;
    for (int x = con.width() - 60; x < con.width() && !rosso; ++x)
        for (int y = 0; y < 40 && !rosso; ++y)
            rosso = con.pixelColor(x, y) == Qt::red;
    EXPECT_TRUE(rosso);
}

} // namespace

// A note with its own article proposes it, whatever was typed last; one without, the last typed.
TEST_F(DemoTest, LArticoloPropostoEQuelloDellaNota) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    dialoghi.articolo.reset();
    Aziona("Anteprima");
    const QString ultimo = dialoghi.proposto.Nome;
    t().GruppoNota()->SetArticolo({"ART-7", "Popeline"});
    Aziona("Anteprima");
    EXPECT_EQ(dialoghi.proposto.Codice, "ART-7");
    EXPECT_EQ(dialoghi.proposto.Nome, "Popeline");
    t().GruppoNota()->SetArticolo({});
    Aziona("Anteprima");
    EXPECT_EQ(dialoghi.proposto.Nome, ultimo);
    EXPECT_EQ(dialoghi.proposto.Codice, "");
}
