// A note edited in the demo as a user edits it: clicks, drags and keys as Qt's test events
// deliver them (focus by click included), then saved and read back with the model alone.

#include "demo_helpers.h"
#include "pannello_nota.h"

#include <teliera/pct_draw.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

using namespace teliera;
using test::DemoTest;

namespace {

class ModificaTest : public DemoTest {
protected:
    void SetUp() override {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    QWidget& Canvas() { return *t().findChild<PctDraw*>("PctDraw"); }
    int h() { return t().Vista().AltezzaRiga(); }
    /// Halfway down row `riga`, in the label column (canvas pixels).
    QPoint Etichetta(int riga) { return {30 + t().Vista().LarghezzaEtichette() / 2, Centro(riga)}; }
    QPoint Margine(int riga) { return {10, Centro(riga)}; }
    int Centro(int riga) { return (riga - 1) * h() + h() / 2; }

    /// What has the keyboard now: keys go there, as from a keyboard.
    QWidget* Fuoco() {
        QWidget* f = QApplication::focusWidget();
        EXPECT_NE(f, nullptr);
        return f ? f : &w;
    }
    /// Types `testo` and presses Enter where the focus is.
    void Digita(const char* testo) {
        QTest::keyClicks(Fuoco(), testo);
        QTest::keyClick(Fuoco(), Qt::Key_Return);
    }
    /// Presses on the label of row `da`, moves row by row to `a` and releases there.
    void Trascina(int da, int a) {
        QTest::mousePress(&Canvas(), Qt::LeftButton, {}, Etichetta(da));
        for (int r = da; r != a;) {
            r += a > da ? 1 : -1;
            QTest::mouseMove(&Canvas(), Etichetta(r));
        }
        QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, Etichetta(a));
    }
    void Bottone(const char* barra, const char* key) {
        auto* tb = t().findChild<QToolBar*>(barra);
        QTest::mouseClick(tb->widgetForAction(tb->findChild<QAction*>(key)), Qt::LeftButton);
    }
    std::string Fuori(const char* campo) {
        return w.Pannello().findChild<QPlainTextEdit*>(campo)->toPlainText().toStdString();
    }
};

// Rows of ordito.xml: 1 4A, (2 2B, 3 2C)x3, (4 1D, (5 2A, 6 1E)x2)x2, 7 4A.
TEST_F(ModificaTest, ModificaSalvaERilegge) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    const GruppoPtr prima = test::NotaDelFile(p);

    // A thread entry: right click on the label of row 4, type over it; a refused entry first.
    QTest::mouseClick(&Canvas(), Qt::RightButton, {}, Etichetta(4));
    ASSERT_TRUE(t().Vista().PannelloFiloVisibile());
    ASSERT_EQ(Fuoco()->objectName(), "TxtFilo");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Fuoco())->selectedText(), "1D");
    Digita("3?");
    ASSERT_EQ(dialoghi.messaggi.size(), 1u) << "the control's message reaches the demo's dialogs";
    EXPECT_TRUE(dialoghi.messaggi[0].Prompt.startsWith("Inserire una lettara compresa in A, B"))
        << dialoghi.messaggi[0].Prompt.toStdString();
    EXPECT_FALSE(w.isWindowModified());
    qobject_cast<QLineEdit*>(Fuoco())->selectAll();
    Digita("3D");
    EXPECT_EQ(t().Vista().IndiceSelezionato(), 5) << "Enter moves on to the next thread";
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(w.windowTitle(), "ordito.xml[*] - Teliera");
    EXPECT_EQ(Fuori("NODUX"), "4A(2B2C)*3 (3D(2A1E)*2 )*2 4A") << "the side panel followed";

    // A drag that cuts into a group is refused, by message; one over whole items makes a group,
    // whose panel takes the repeat and Enter.
    Trascina(2, 4);
    ASSERT_EQ(dialoghi.messaggi.size(), 2u);
    EXPECT_EQ(dialoghi.messaggi[1].Prompt, "Selezione non valida");
    EXPECT_EQ(Fuori("NODUX"), "4A(2B2C)*3 (3D(2A1E)*2 )*2 4A");
    Trascina(3, 1);
    ASSERT_TRUE(t().Vista().PannelloGruppoVisibile());
    ASSERT_EQ(Fuoco()->objectName(), "TxtRipetizione");
    Digita("2");
    EXPECT_FALSE(t().Vista().PannelloGruppoVisibile());
    EXPECT_TRUE(t().Vista().PannelloFiloVisibile()) << "Enter moved on to the thread after it";
    EXPECT_EQ(t().Vista().IndiceSelezionato(), 4);

    // A new thread: a click below the last row appends one and opens the panel on it; the
    // panel's SAVE button keeps it. Then a click in a margin selects without the panel moving
    // away from what is typed.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(10, Centro(9)));
    ASSERT_EQ(t().Vista().ConteggioFili(), 8);
    ASSERT_EQ(Fuoco()->objectName(), "TxtFilo");
    QTest::keyClicks(Fuoco(), "5f");
    Bottone("TbEdit", "SAVE");
    EXPECT_FALSE(t().Vista().PannelloFiloVisibile());
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Margine(2));
    EXPECT_EQ(t().Vista().IndiceSelezionato(), 2);

    const char* atteso = "(4A(2B2C)*3 )*2 (3D(2A1E)*2 )*2 4A5F";
    EXPECT_EQ(Fuori("NODUX"), atteso);
    auto* colori = w.Pannello().findChild<QTableWidget*>("FiliPerColore");
    ASSERT_EQ(colori->rowCount(), 6);
    EXPECT_EQ(colori->item(5, 0)->text(), "F");
    EXPECT_EQ(colori->item(5, 1)->text(), "5");

    // Saved with the window's shortcut, read back by the model alone.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.isWindowModified());
    const GruppoPtr riletto = test::NotaDelFile(p);
    EXPECT_EQ(riletto->ToNODUX(), atteso);
    EXPECT_EQ(riletto->Commento(), prima->Commento());
    EXPECT_EQ(riletto->Disposizione(), prima->Disposizione());
    EXPECT_EQ(dialoghi.messaggi.size(), 2u);
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
    EXPECT_TRUE(dialoghi.domande.isEmpty());
}

} // namespace
