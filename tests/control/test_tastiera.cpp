// The keyboard as the user drives it: real key events on the canvas, on the panels' text boxes
// and on the other parts of the control, seen first by the control's key preview.

#include "pannello_filo_helpers.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace teliera;
using test::F;
using test::G;

namespace {

enum class Aperto { Nessuno, Filo, Gruppo };

class Tastiera : public test::PannelloTest {
protected:
    // Twelve threads 1A..12A; the last two are a group repeated twice.
    void Nota() {
        std::vector<Elemento> fili;
        for (int k = 1; k <= 10; ++k)
            fili.push_back(F(k, "A"));
        gruppo = G(2, {F(11, "A"), F(12, "A")});
        fili.push_back(gruppo);
        t.SetGruppo(G(1, fili));
    }

    QLineEdit& Ripetizione() const { return *t.findChild<QLineEdit*>("TxtRipetizione"); }

    /// A left press and release on the group's repeat label: the group panel opens on it.
    void ApriGruppo() {
        const Etichetta& L = v.Etichette().Item(1);
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {},
                          QPoint(L.Left + L.Width / 2, L.Top + L.Height / 2));
    }

    /// Row `corrente` current with the panel `aperto` shown, and the widget that has the keys.
    QWidget& Prepara(Aperto aperto, int corrente) {
        Nota();
        ClicMargine(corrente);
        if (aperto == Aperto::Filo) {
            Apri(corrente);
            return Txt();
        }
        if (aperto == Aperto::Gruppo) {
            ApriGruppo();
            return Ripetizione();
        }
        return Canvas();
    }

    GruppoPtr gruppo;
};

TEST_F(Tastiera, TabellaDeiTasti) {
    const Qt::KeyboardModifiers nessuno = Qt::NoModifier;
    const struct {
        Aperto aperto;
        int corrente;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        int atteso;
        int fili;
    } casi[] = {
        {Aperto::Nessuno, 3, Qt::Key_PageUp, nessuno, 1, 12},
        {Aperto::Nessuno, 3, Qt::Key_PageDown, nessuno, 8, 12},
        {Aperto::Nessuno, 8, Qt::Key_PageDown, nessuno, 12, 12},
        {Aperto::Nessuno, 12, Qt::Key_Down, nessuno, 12, 12},
        {Aperto::Nessuno, 5, Qt::Key_Down, nessuno, 6, 12},
        {Aperto::Nessuno, 1, Qt::Key_Up, nessuno, 1, 12},
        {Aperto::Nessuno, 5, Qt::Key_Up, nessuno, 4, 12},
        {Aperto::Nessuno, 5, Qt::Key_Home, nessuno, 1, 12},
        {Aperto::Nessuno, 5, Qt::Key_End, nessuno, 12, 12},
        {Aperto::Nessuno, 5, Qt::Key_Home, Qt::ControlModifier, 1, 12},
        {Aperto::Nessuno, 5, Qt::Key_End, Qt::ShiftModifier | Qt::AltModifier, 12, 12},
        {Aperto::Nessuno, 5, Qt::Key_Delete, nessuno, 5, 11},
        {Aperto::Nessuno, 12, Qt::Key_Delete, Qt::ShiftModifier, 11, 11},
        // The thread panel's box keeps Home, End and Delete; the arrows and pages still move.
        {Aperto::Filo, 5, Qt::Key_Home, nessuno, 5, 12},
        {Aperto::Filo, 5, Qt::Key_End, nessuno, 5, 12},
        {Aperto::Filo, 5, Qt::Key_Delete, nessuno, 5, 12},
        {Aperto::Filo, 5, Qt::Key_Up, nessuno, 4, 12},
        {Aperto::Filo, 5, Qt::Key_Down, Qt::ControlModifier, 6, 12},
        {Aperto::Filo, 5, Qt::Key_PageUp, nessuno, 1, 12},
        {Aperto::Filo, 5, Qt::Key_PageDown, nessuno, 10, 12},
        // With the group panel shown no key moves the current thread.
        {Aperto::Gruppo, 5, Qt::Key_Up, nessuno, 5, 12},
        {Aperto::Gruppo, 5, Qt::Key_Down, nessuno, 5, 12},
        {Aperto::Gruppo, 5, Qt::Key_PageUp, nessuno, 5, 12},
        {Aperto::Gruppo, 5, Qt::Key_PageDown, nessuno, 5, 12},
        {Aperto::Gruppo, 5, Qt::Key_Home, nessuno, 5, 12},
        {Aperto::Gruppo, 5, Qt::Key_End, nessuno, 5, 12},
        {Aperto::Gruppo, 5, Qt::Key_Delete, nessuno, 5, 12},
    };
    for (const auto& c : casi) {
        // QTest::toString hands back a copy for the caller to free.
        const std::unique_ptr<char[]> tasto(QTest::toString(c.tasto));
        SCOPED_TRACE(testing::Message() << "panel " << int(c.aperto) << ", row " << c.corrente
                                        << ", key " << tasto.get());
        QWidget& dove = Prepara(c.aperto, c.corrente);
        ASSERT_EQ(v.IndiceSelezionato(), c.corrente);
        QTest::keyClick(&dove, c.tasto, c.modificatori);
        EXPECT_EQ(v.IndiceSelezionato(), c.atteso);
        EXPECT_EQ(v.ConteggioFili(), c.fili);
        EXPECT_EQ(v.PannelloFiloVisibile(), c.aperto == Aperto::Filo);
        EXPECT_EQ(v.PannelloGruppoVisibile(), c.aperto == Aperto::Gruppo);
    }
}

TEST_F(Tastiera, IPannelliApertiTengonoITastiDellaScrittura) {
    Prepara(Aperto::Filo, 5);
    ASSERT_EQ(Txt().text(), "5A");
    QTest::keyClick(&Txt(), Qt::Key_Home);
    QTest::keyClick(&Txt(), Qt::Key_Delete);
    EXPECT_EQ(Txt().text(), "A");
    QTest::keyClick(&Txt(), Qt::Key_End);
    Scrivi("B");
    EXPECT_EQ(Txt().text(), "AB");
    EXPECT_EQ(Forma(), "1A 2A 3A 4A 5A 6A 7A 8A 9A 10A (11A 12A)x2") << "nothing deleted";

    Prepara(Aperto::Gruppo, 5);
    ASSERT_EQ(Ripetizione().text(), "2");
    QTest::keyClick(&Ripetizione(), Qt::Key_End);
    test::Digita(Ripetizione(), "5");
    QTest::keyClick(&Ripetizione(), Qt::Key_Home);
    QTest::keyClick(&Ripetizione(), Qt::Key_Delete);
    EXPECT_EQ(Ripetizione().text(), "5");
    QTest::keyClick(&Ripetizione(), Qt::Key_Return);
    EXPECT_EQ(gruppo->Ripetizione(), 5) << "Enter saves the group panel";
    EXPECT_FALSE(v.PannelloGruppoVisibile());
}

TEST_F(Tastiera, OgniParteDelControlloDaIlTastoAlControlloUnaVolta) {
    Nota();
    ClicMargine(3);
    QWidget* parti[] = {&Canvas(), t.findChild<QScrollBar*>("VScroll"),
                        t.findChild<QScrollBar*>("HScroll"), &t};
    int atteso = 3;
    for (QWidget* w : parti) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        QTest::keyClick(w, Qt::Key_Down);
        EXPECT_EQ(v.IndiceSelezionato(), ++atteso);
    }
    // A toolbar button of the open panel, and a page key that every parent above the box sees
    // on its way up: it acts once.
    Apri(atteso);
    QTest::keyClick(Tb().widgetForAction(&Azione("SAVE")), Qt::Key_Up);
    EXPECT_EQ(v.IndiceSelezionato(), --atteso);
    QTest::keyClick(&Txt(), Qt::Key_PageDown);
    EXPECT_EQ(v.IndiceSelezionato(), atteso + 5);
}

TEST_F(Tastiera, DalSistemaAlWidgetConIlFuoco) {
    // Keys as the window system delivers them: to the window, on to the focused part.
    t.resize(400, 300);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    Nota();
    ClicMargine(3);
    Apri(3);
    ASSERT_EQ(QApplication::focusWidget(), &Txt());
    QWindow* finestra = t.windowHandle();
    QTest::keyClick(finestra, Qt::Key_Down);
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    QTest::keyClick(finestra, Qt::Key_PageDown);
    EXPECT_EQ(v.IndiceSelezionato(), 9);
    QTest::keyClick(finestra, Qt::Key_Escape);
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_EQ(QApplication::focusWidget(), &Canvas()) << "the focus stays in the control";
    QTest::keyClick(finestra, Qt::Key_Home);
    EXPECT_EQ(v.IndiceSelezionato(), 1);
    QTest::keyClick(finestra, Qt::Key_Return);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(Txt().text(), "1A");
}

TEST_F(Tastiera, InvioEdEscNonRaggiungonoNessunaCasella) {
    struct Contatore : QObject {
        int tasti = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            tasti += e->type() == QEvent::KeyPress;
            return false;
        }
    } sopra;
    // A key used up goes no further up than where it was pressed.
    t.installEventFilter(&sopra);
    Nota();
    ClicMargine(4);
    QSignalSpy invio(&Txt(), &QLineEdit::returnPressed);
    QTest::keyClick(&Canvas(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(Txt().text(), "4A");
    EXPECT_EQ(Txt().selectedText(), "4A") << "the whole entry stays selected for typing";
    QTest::keyClick(&Txt(), Qt::Key_Escape);
    EXPECT_FALSE(v.PannelloFiloVisibile());
    ApriGruppo();
    QTest::keyClick(&Ripetizione(), Qt::Key_Escape);
    EXPECT_FALSE(v.PannelloGruppoVisibile());
    EXPECT_EQ(invio.count(), 0);
    EXPECT_EQ(sopra.tasti, 0);
    EXPECT_EQ(gruppo->Ripetizione(), 2) << "Escape saves nothing";
}

TEST_F(Tastiera, EscLasciaApertaLaSolaVoceNonCompilata) {
    t.Clear();
    ASSERT_EQ(v.ConteggioFili(), 1);
    ASSERT_TRUE(v.PannelloFiloVisibile());
    QTest::keyClick(&Txt(), Qt::Key_Escape);
    EXPECT_TRUE(v.PannelloFiloVisibile()) << "a new note keeps its only, unfilled entry open";
    Scrivi("3A");
    Premi("SAVE");
    ASSERT_FALSE(v.PannelloFiloVisibile());
    Apri(1);
    QTest::keyClick(&Txt(), Qt::Key_Escape);
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_EQ(Forma(), "3A");
}

} // namespace

TEST_F(Tastiera, UnClicSulDiagrammaPortaIlFuocoNelControllo) {
    // In a host form the keys were with another widget; a click on a row brings them here.
    QWidget finestra;
    QLineEdit altro(&finestra);
    t.setParent(&finestra);
    const auto restituisci = qScopeGuard([&] { t.setParent(nullptr); }); // the fixture owns t
    t.setGeometry(0, 30, 400, 300);
    finestra.resize(400, 330);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    altro.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &altro);

    Nota();
    ClicMargine(3);
    EXPECT_EQ(QApplication::focusWidget(), &Canvas());
    QTest::keyClick(finestra.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    EXPECT_EQ(altro.text(), "");
}
