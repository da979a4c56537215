// Importa threadcount (typed into its dialog, read again at every key, woven in 2/2 twill once
// imported) and Esporta threadcount.

#include "demo_helpers.h"
#include "dialogo_tartan.h"
#include "nota_helpers.h"
#include "pannello_tessuto.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <teliera/lettura_nodux.h>

#include <algorithm>
#include <set>

using namespace teliera;
using test::DemoTest;

namespace {

class TartanTest : public DemoTest {
protected:
    demo::DialogoTartan& Dialogo() {
        auto* d = w.findChild<demo::DialogoTartan*>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    template <typename T> T& Parte(const char* nome) {
        auto* p = Dialogo().findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(p, nullptr) << nome;
        return *p;
    }
    // Types `testo` into the threadcount box, replacing what it held; a line end is Return.
    void Scrivi(const QString& testo) {
        auto& casella = Parte<QPlainTextEdit>("Threadcount");
        casella.setFocus();
        casella.selectAll();
        QTest::keyClick(&casella, Qt::Key_Delete);
        const QStringList righe = testo.split('\n');
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (i > 0)
                QTest::keyClick(&casella, Qt::Key_Return);
            QTest::keyClicks(&casella, righe[i]);
        }
    }
    QString Nodux() { return Parte<QLabel>("NoduxTartan").text(); }
    bool Importabile() { return Parte<QPushButton>("ImportaTartan").isEnabled(); }
};

} // namespace

TEST_F(TartanTest, ImportaConNoduxDalVivo) {
    Aziona("ImportaThreadcount");
    EXPECT_FALSE(Importabile()) << "nothing typed yet";

    // Each key reads the text again: the error follows the typing, then the NODUX.
    Scrivi("B/24 W0");
    EXPECT_EQ(Nodux(), "Riga 1, colonna 7: si attende un numero da 1 in su");
    EXPECT_FALSE(Importabile());
    QTest::keyClick(&Parte<QPlainTextEdit>("Threadcount"), Qt::Key_Backspace);
    QTest::keyClicks(&Parte<QPlainTextEdit>("Threadcount"), "4 R/2");
    EXPECT_EQ(Nodux(), "Ordito: 24B4W2R4W");
    EXPECT_TRUE(Importabile());

    Scrivi("K/4 LG2");
    QTest::keyClick(&Parte<QPlainTextEdit>("Threadcount"), Qt::Key_Return);
    QTest::keyClicks(&Parte<QPlainTextEdit>("Threadcount"), "Y/2 . R8 G8");
    EXPECT_EQ(Nodux(), "Ordito: 4K2A2Y2A\nTrama: 8R8G");
    // The swatch, a thread a pixel in flat colour: exactly the codes' colours, warp and weft.
    const QImage campione = Dialogo().Campione();
    ASSERT_FALSE(campione.isNull());
    std::set<QRgb> nelCampione;
    for (int y = 0; y < campione.height(); ++y)
        for (int x = 0; x < campione.width(); ++x)
            nelCampione.insert(campione.pixel(x, y) | 0xFF000000);
    EXPECT_EQ(nelCampione, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(120, 190, 90), qRgb(255, 205, 0),
                                           qRgb(200, 16, 46), qRgb(0, 105, 62)}));
    Scrivi("K/4 LG2\nY/0");
    EXPECT_EQ(Nodux(), "Riga 2, colonna 3: si attende un numero da 1 in su");
    EXPECT_TRUE(Dialogo().Campione().isNull());
    Scrivi("K/4 LG2\nY/2 . R8 G8");

    // Half pivots double the pivot counts.
    auto& pivot = Parte<QComboBox>("Pivot");
    pivot.setFocus();
    QTest::keyClick(&pivot, Qt::Key_Down);
    EXPECT_EQ(Nodux(), "Ordito: 8K2A4Y2A\nTrama: 8R8G");

    QTest::mouseClick(&Parte<QPushButton>("ImportaTartan"), Qt::LeftButton);
    EXPECT_TRUE(Dialogo().isHidden());
    EXPECT_EQ(t().NODUX(), "8K2A4Y2A");
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(t().Vista().Lettere().contains("A"));

    // Woven at once in 2/2 twill, the weft of the threadcount as the weft, in the codes' colours.
    auto* tessuto = w.findChild<demo::PannelloTessuto*>();
    ASSERT_NE(tessuto, nullptr);
    EXPECT_EQ(tessuto->findChild<QComboBox*>("Armatura")->currentText(), "saia2/2");
    EXPECT_EQ(tessuto->findChild<QComboBox*>("TramaTessuto")->currentText(),
              "Trama del threadcount");
    const QImage& tela = tessuto->Immagine();
    ASSERT_FALSE(tela.isNull());
    const std::set<QRgb> colori = [&] {
        std::set<QRgb> c;
        for (int y = 0; y < tela.height(); ++y)
            for (int x = 0; x < tela.width(); ++x)
                c.insert(tela.pixel(x, y) & 0xFFFFFF);
        return c;
    }();
    // Black K and light green LG in the warp, red and green in the weft, each perhaps shaded.
    const auto ha = [&](int r, int g, int b) {
        return std::any_of(colori.begin(), colori.end(), [&](QRgb c) {
            return std::abs(qRed(c) - r) < 40 && std::abs(qGreen(c) - g) < 40 &&
                   std::abs(qBlue(c) - b) < 40;
        });
    };
    EXPECT_TRUE(ha(0, 0, 0));
    EXPECT_TRUE(ha(120, 190, 90));
    EXPECT_TRUE(ha(200, 16, 46));
}

// The import replaces the note: unsaved edits are asked about first, and kept on Annulla.
TEST_F(TartanTest, ImportaChiedePrimaDiPerdereLeModifiche) {
    t().SetGruppo(test::G(1, {test::F(5, "C")}));
    dialoghi.risposta = demo::Dialoghi::Risposta::Annulla;
    Aziona("ImportaThreadcount");
    Scrivi("K4 R2");
    QTest::mouseClick(&Parte<QPushButton>("ImportaTartan"), Qt::LeftButton);
    EXPECT_EQ(dialoghi.domande.size(), 1);
    EXPECT_EQ(t().NODUX(), "5C");
}

TEST_F(TartanTest, EsportaThreadcount) {
    t().SetGruppo(LeggiNODUX("24B 4W 24B 2R 24K 24G 2W 24G 24K 2R 24B 4W"));
    const QString p = dir.filePath("tartan.txt");
    dialoghi.daSalvare = {p};
    Aziona("EsportaThreadcount");
    EXPECT_TRUE(dialoghi.filtri.last().contains("*.txt"));
    EXPECT_TRUE(dialoghi.salvaProposto.endsWith("nota.txt"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "B/24 W4 B24 R2 K24 G24 W/2\n");

    // A letter that no threadcount can hold: said, and no file asked for.
    t().SetGruppo(test::G(1, {test::F(2, "a")}));
    dialoghi.errori.clear();
    Aziona("EsportaThreadcount");
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains("la lettera a")) << dialoghi.errori[0].toStdString();
}
