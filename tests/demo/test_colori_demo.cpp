// The demo's yarn colours: swatches on the diagram and beside the totals, the fabric dock that
// follows every Update, and the yarn calculation.

#include "demo_helpers.h"
#include "dialogo_filati.h"
#include "dialogo_filati_nota.h"
#include "pannello_tessuto.h"

#include <teliera/armatura.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

using namespace teliera;
using test::DemoTest;

namespace {

class ColoriDemo : public DemoTest {
protected:
    template <typename T> T* Campo(QObject& dove, const char* nome) {
        T* c = dove.findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
};

} // namespace

TEST_F(ColoriDemo, DiagramAndTotalsShowTheLettersColours) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    EXPECT_FALSE(w.isWindowModified());
    // The first row, 4A, has A's standard colour in the margin.
    const int h = t().Vista().AltezzaRiga();
    QImage img(t().Vista().LarghezzaDisegno(), t().Vista().AltezzaDisegno(), QImage::Format_RGB32);
    {
        QPainter p(&img);
        t().Vista().Dipingi(p, img.rect());
    }
    const ColoreRGB a = ColoreStandard("A");
    EXPECT_EQ(img.pixelColor(22, h / 2), QColor(a.r, a.g, a.b));

    auto* tabella = Campo<QTableWidget>(w, "FiliPerColore");
    EXPECT_FALSE(tabella->item(0, 0)->icon().isNull());
    EXPECT_EQ(Campo<QLabel>(w, "TotaleFili")->text(), "Totale: 34 fili");
    const struct {
        int ordine;
        const char* colori;
    } ordini[] = {{0, "ABCDE"}, {2, "ABCED"}, {1, "ABCDE"}};
    for (const auto& o : ordini) {
        Campo<QComboBox>(w, "OrdineFili")->setCurrentIndex(o.ordine);
        QString letti;
        for (int r = 0; r < tabella->rowCount(); ++r)
            letti += tabella->item(r, 0)->text();
        EXPECT_EQ(letti, o.colori) << o.ordine;
    }
}

TEST_F(ColoriDemo, FabricDockFollowsEveryUpdate) {
    auto* tessuto = w.findChild<demo::PannelloTessuto*>();
    ASSERT_NE(tessuto, nullptr);
    EXPECT_TRUE(tessuto->Immagine().isNull()) << "an empty note weaves nothing";
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    // 34 threads: 12 repeats each way, at 4 pixels.
    EXPECT_EQ(tessuto->Immagine().size(), QSize(408 * 4, 408 * 4));
    const QImage tela = tessuto->Immagine();

    Campo<QComboBox>(*tessuto, "Armatura")->setCurrentIndex(1);
    EXPECT_NE(tessuto->Immagine(), tela);
    Campo<QSpinBox>(*tessuto, "Zoom")->setValue(1);
    EXPECT_EQ(tessuto->Immagine().size(), QSize(408, 408));

    // Another note as the weft: its 32 threads make 13 repeats.
    dialoghi.daAprire = {test::Esempio("trama.xml")};
    QComboBox* trama = Campo<QComboBox>(*tessuto, "TramaTessuto");
    trama->setCurrentIndex(1);
    emit trama->activated(1);
    EXPECT_EQ(tessuto->Immagine().size(), QSize(408, 416));
    EXPECT_EQ(trama->itemText(1), "trama.xml");

    // An edit of the warp redraws the preview.
    t().SetXML(
        "<Nota><Filo><CodiceFilato>B</CodiceFilato><NumeroFili>3</NumeroFili></Filo></Nota>");
    EXPECT_EQ(tessuto->Immagine().size(), QSize(402, 416));

    // A weft file that does not read is reported, and the weft stays.
    dialoghi.daAprire = {Scrivi("rotta.xml", "<Nota><Filo>")};
    emit trama->activated(1);
    EXPECT_EQ(dialoghi.errori.size(), 1);
    EXPECT_EQ(tessuto->Immagine().size(), QSize(402, 416));

    // A weft that never ends is refused at once, as every other reading of the demo.
    dialoghi.daAprire = {QStringLiteral("/dev/zero")};
    emit trama->activated(1);
    ASSERT_EQ(dialoghi.errori.size(), 2);
    EXPECT_EQ(dialoghi.errori[1].count("/dev/zero"), 1) << dialoghi.errori[1].toStdString();
    EXPECT_TRUE(dialoghi.errori[1].contains("troppo grande")) << dialoghi.errori[1].toStdString();
    EXPECT_EQ(tessuto->Immagine().size(), QSize(402, 416));

    dialoghi.daSalvare = {dir.filePath("tessuto.png")};
    Campo<QPushButton>(*tessuto, "EsportaPng")->click();
    EXPECT_EQ(QImage(dir.filePath("tessuto.png")), tessuto->Immagine());
    EXPECT_EQ(dialoghi.errori.size(), 2);

    // A folder as the target: said once, with the system's reason, and nothing written.
    dialoghi.daSalvare = {dir.path()};
    Campo<QPushButton>(*tessuto, "EsportaPng")->click();
    ASSERT_EQ(dialoghi.errori.size(), 3);
    EXPECT_TRUE(dialoghi.errori[2].endsWith("Is a directory")) << dialoghi.errori[2].toStdString();
}

// Behind the side panel the preview waits; brought to the front, it shows the note as it is.
TEST_F(ColoriDemo, FabricTabWeavesWhenItComesIntoView) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    auto* vista = Campo<QLabel>(w, "Tessuto");
    QTabBar* schede = nullptr;
    for (QTabBar* b : w.findChildren<QTabBar*>())
        for (int i = 0; i < b->count(); ++i)
            if (b->tabText(i) == "Tessuto")
                schede = b;
    ASSERT_NE(schede, nullptr);
    for (int i = 0; i < schede->count(); ++i)
        if (schede->tabText(i) == "Tessuto")
            schede->setCurrentIndex(i);
    QCoreApplication::processEvents();
    EXPECT_EQ(vista->pixmap().size(), QSize(408 * 4, 408 * 4));
    // An edit while it is in view shows at once.
    t().SetXML(
        "<Nota><Filo><CodiceFilato>B</CodiceFilato><NumeroFili>3</NumeroFili></Filo></Nota>");
    EXPECT_EQ(vista->pixmap().size(), QSize(402 * 4, 402 * 4));
}

TEST_F(ColoriDemo, YarnCalculationKeepsItsInputs) {
    // Figures as an Italian interface writes them.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto ripristina = qScopeGuard([&] { QLocale::setDefault(prima); });
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    Aziona("CalcoloFilati");
    auto* dialogo = w.findChild<demo::DialogoFilati*>();
    ASSERT_NE(dialogo, nullptr);
    const struct {
        const char* campo;
        const char* testo;
    } inputs[] = {
        {"Lunghezza", "100"}, {"Fili", "80"}, {"Sfrido", "5"}, {"Titoli", "A=30Nm, B=50tex"}};
    for (const auto& i : inputs) {
        QLineEdit* campo = Campo<QLineEdit>(*dialogo, i.campo);
        campo->clear();
        QTest::keyClicks(campo, QString::fromUtf8(i.testo));
    }
    // The blank after the comma keeps B's count.
    const QString atteso =
        "Colore\tFili\tMetri\tPeso\nA\t36\t3.780,0\t126,0 g\nB\t16\t1.680,0\t84,0 g\n"
        "C\t16\t1.680,0\t\nD\t4\t420,0\t\nE\t8\t840,0\t\nTotale\t80\t8.400,0\t\n";
    EXPECT_EQ(dialogo->Testo(), atteso);
    EXPECT_EQ(Campo<QLabel>(*dialogo, "SpiegazioneFilati")->text(),
              "Tutto l'ordito: 80 fili, 105,0 m ciascuno");
    Campo<QPushButton>(*dialogo, "CopiaFilati")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), atteso);

    // A bad input says why and shows no table.
    QLineEdit* titoli = Campo<QLineEdit>(*dialogo, "Titoli");
    QTest::keyClicks(titoli, ",");
    EXPECT_FALSE(Campo<QLabel>(*dialogo, "ErroreFilati")->text().isEmpty());
    EXPECT_EQ(Campo<QTableWidget>(*dialogo, "TabellaFilati")->rowCount(), 0);
    QTest::keyClick(titoli, Qt::Key_Backspace);

    // A count for a colour the note lacks is taken, and said.
    QTest::keyClicks(titoli, ",Z=30Nm");
    EXPECT_EQ(dialogo->Testo(), atteso);
    EXPECT_TRUE(Campo<QLabel>(*dialogo, "ErroreFilati")->text().contains("Z"));
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(titoli, Qt::Key_Backspace);
    EXPECT_TRUE(Campo<QLabel>(*dialogo, "ErroreFilati")->text().isEmpty());

    // The note changes: the table follows. A new window over the same settings has the inputs.
    t().SetXML(
        "<Nota><Filo><CodiceFilato>B</CodiceFilato><NumeroFili>3</NumeroFili></Filo></Nota>");
    EXPECT_EQ(dialogo->Testo(), "Colore\tFili\tMetri\tPeso\nB\t80\t8.400,0\t420,0 g\n"
                                "Totale\t80\t8.400,0\t420,0 g\n");
    // Past a kilogram the weight is in kilograms.
    QLineEdit* fili = Campo<QLineEdit>(*dialogo, "Fili");
    QTest::keyClicks(fili, "00");
    EXPECT_EQ(dialogo->Testo(), "Colore\tFili\tMetri\tPeso\nB\t8.000\t840.000,0\t42,00 kg\n"
                                "Totale\t8.000\t840.000,0\t42,00 kg\n");
    fili->setText("80");
    emit fili->textEdited("80");
    test::DialoghiProva altri;
    demo::FinestraDemo nuova(impostazioni, altri);
    nuova.findChild<QAction*>("CalcoloFilati")->trigger();
    auto* riaperto = nuova.findChild<demo::DialogoFilati*>();
    ASSERT_NE(riaperto, nullptr);
    for (const auto& i : inputs)
        EXPECT_EQ(Campo<QLineEdit>(*riaperto, i.campo)->text(), i.testo);
}

TEST_F(ColoriDemo, PrintDialogAddsTheSummary) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    Aziona("AnteprimaContinua");
    dialoghi.articolo->Riepilogo = true;
    Aziona("AnteprimaContinua");
    // The yarn table too, once the calculation's inputs are set.
    impostazioni.setValue("Filati/Lunghezza", "100");
    impostazioni.setValue("Filati/Titoli", "A=30Nm");
    Aziona("AnteprimaContinua");
    ASSERT_EQ(dialoghi.anteprime.size(), 3u) << dialoghi.errori.join('\n').toStdString();
    const int h = QFontMetrics(t().Vista().Font()).height();
    // Comment, arrangement, 5 colours and their total; then the yarn table's title, header,
    // 5 colours and total (lines of the printout's font, a little smaller than the screen's).
    EXPECT_GT(dialoghi.anteprime[1].height(), dialoghi.anteprime[0].height() + 6 * h);
    EXPECT_GT(dialoghi.anteprime[2].height(), dialoghi.anteprime[1].height() + 6 * h);

    // The choice is kept with the article for the next window.
    test::DialoghiProva altri;
    demo::FinestraDemo nuova(impostazioni, altri);
    nuova.findChild<QAction*>("Anteprima")->trigger();
    EXPECT_TRUE(altri.proposto.Riepilogo);

    // Inputs that do not read leave the table out rather than fail the printout.
    impostazioni.setValue("Filati/Titoli", "A=30kg");
    EXPECT_FALSE(demo::DatiFilati(impostazioni));
    impostazioni.setValue("Filati/Titoli", "");
    const auto dati = demo::DatiFilati(impostazioni);
    ASSERT_TRUE(dati);
    EXPECT_EQ(dati->Lunghezza, 100);
    EXPECT_FALSE(dati->Fili);
}

TEST_F(ColoriDemo, TheNotesYarnsKeepRowsBeingTypedWhenAskedForAgain) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    Campo<QAction>(w, "FilatiNota")->trigger();
    auto* dialogo = Campo<demo::DialogoFilatiNota>(w, "DialogoFilatiNota");
    auto* righe = Campo<QTableWidget>(*dialogo, "TabellaFilatiNota");
    righe->item(0, 1)->setText("Cotone blu notte");
    // Still open: the menu brings it to the front, the row typed stays.
    Campo<QAction>(w, "FilatiNota")->trigger();
    EXPECT_EQ(righe->item(0, 1)->text(), "Cotone blu notte");
    // Closed without applying: opened again, it shows the note's yarns afresh.
    dialogo->reject();
    Campo<QAction>(w, "FilatiNota")->trigger();
    EXPECT_EQ(righe->item(0, 1)->text(), "");
}

TEST_F(ColoriDemo, TheNotesYarnsAreEditedAsOneUndoStep) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    Campo<QAction>(w, "FilatiNota")->trigger();
    auto* dialogo = Campo<demo::DialogoFilatiNota>(w, "DialogoFilatiNota");
    auto* righe = Campo<QTableWidget>(*dialogo, "TabellaFilatiNota");
    // A row for each letter of the note, none of them a yarn yet.
    ASSERT_EQ(righe->rowCount(), 5);
    EXPECT_EQ(righe->item(0, 0)->text(), "A");
    righe->item(0, 1)->setText("Cotone blu notte");
    righe->item(0, 2)->setText("#1F2A5C");
    EXPECT_FALSE(righe->item(0, 2)->icon().isNull()) << "the colour shows as a swatch";
    righe->item(0, 3)->setText("2/48Nm");
    righe->item(1, 5)->setText("12,5");
    Campo<QLineEdit>(*dialogo, "CodiceArticolo")->setText("ART-7");
    ASSERT_TRUE(dialogo->Applica())
        << Campo<QLabel>(*dialogo, "ErroreFilatiNota")->text().toStdString();

    const GruppoPtr nota = t().GruppoNota();
    ASSERT_EQ(nota->Filati().size(), 2u);
    EXPECT_EQ(nota->Filati()[0].Colore, 0x1F2A5Cu);
    EXPECT_EQ(nota->Filati()[1].Prezzo, 12.5);
    EXPECT_EQ(nota->Articolo().Codice, "ART-7");
    auto* totali = Campo<QTableWidget>(w, "FiliPerColore");
    EXPECT_EQ(totali->item(0, 0)->text(), "A – Cotone blu notte");
    const int h = t().Vista().AltezzaRiga();
    QImage img(t().Vista().LarghezzaDisegno(), t().Vista().AltezzaDisegno(), QImage::Format_RGB32);
    {
        QPainter p(&img);
        t().Vista().Dipingi(p, img.rect());
    }
    EXPECT_EQ(img.pixelColor(22, h / 2), QColor(0x1F, 0x2A, 0x5C));

    t().PilaAnnulla()->undo();
    EXPECT_TRUE(nota->Filati().empty());
    EXPECT_EQ(totali->item(0, 0)->text(), "A");

    // A colour that does not read changes nothing and says which row.
    dialogo->Carica();
    righe->item(2, 2)->setText("blu");
    EXPECT_FALSE(dialogo->Applica());
    EXPECT_TRUE(Campo<QLabel>(*dialogo, "ErroreFilatiNota")->text().startsWith("Riga 3"));
    EXPECT_TRUE(nota->Filati().empty());
    EXPECT_EQ(t().PilaAnnulla()->count(), 1);
}
