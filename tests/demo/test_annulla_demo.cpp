// The demo's Modifica menu over the control's undo stack: the step's name on the actions, the
// saved state in the title, the whole-note edits and the side panel's fields as steps.

#include "demo_helpers.h"
#include "pannello_nota.h"

#include <teliera/lettura_nodux.h>
#include <teliera/vista_teliera.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>
#include <QUndoView>

using namespace teliera;
using test::DemoTest;

namespace {

// Reaches the window's actions and editors by object name, so the tests go through the same menu
// and keys as a user and then read the undo stack behind them.
class AnnullaDemo : public DemoTest {
protected:
    // The name must be that of an existing action: findChild returns null for one it does not
    // find, and the result is dereferenced at once.
    QAction& Azione(const char* nome) { return *w.findChild<QAction*>(QString::fromUtf8(nome)); }
    QUndoStack& Pila() { return *t().PilaAnnulla(); }
    QPlainTextEdit& Nodux() { return *w.Pannello().findChild<QPlainTextEdit*>("NODUX"); }

    /// A click below the last row: a thread added there.
    void AggiungiInFondo() {
        auto* canvas = t().findChild<QWidget*>("PctDraw");
        const int h = t().Vista().AltezzaRiga();
        // The middle of the first empty row: with 10 threads and rows of 20 pixels, y is 10 * 20 +
        // 10 = 210.
        QTest::mouseClick(canvas, Qt::LeftButton, {},
                          QPoint(10, t().Vista().ConteggioFili() * h + h / 2));
    }
};

TEST_F(AnnullaDemo, IlTitoloSegueLoStatoSalvato) {
    // A copy, because this test saves and the example has to stay as it is for the others.
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    const QString salvata = t().XML();
    EXPECT_FALSE(Azione("Annulla").isEnabled());
    ASSERT_NE(w.findChild<QUndoView*>("VistaCronologia"), nullptr);

    AggiungiInFondo();
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(Azione("Annulla").text(), "Annulla Aggiungi filo");
    Aziona("Annulla");
    EXPECT_FALSE(w.isWindowModified()) << "back at the saved note";
    EXPECT_EQ(t().XML(), salvata);
    EXPECT_EQ(Azione("Ripeti").text(), "Ripeti Aggiungi filo");
    Aziona("Ripeti");
    EXPECT_TRUE(w.isWindowModified());

    // Saving moves the saved state to after the added thread, so the same undo that cleared the
    // modified mark above now sets it.
    Aziona("Salva");
    EXPECT_FALSE(w.isWindowModified());
    Aziona("Annulla");
    EXPECT_TRUE(w.isWindowModified()) << "away from the saved note, backwards";
}

TEST_F(AnnullaDemo, ComprimiEIncollaNoduxSiAnnullano) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString prima = t().NODUX();
    dialoghi.conferma = true;
    Aziona("Comprimi");
    ASSERT_EQ(Pila().count(), 1);
    EXPECT_EQ(Pila().undoText(), "Comprimi");
    dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
    dialoghi.nodux = QStringLiteral("3A 2B");
    Aziona("IncollaNodux");
    // The blank between the two threads is not kept when the note writes its notation back.
    EXPECT_EQ(t().NODUX(), QStringLiteral("3A2B"));
    EXPECT_EQ(Pila().count(), 2);
    Aziona("Annulla");
    Aziona("Annulla");
    // Two undos go back through the paste and then the compression, so replacing the whole note
    // must not clear the stack.
    EXPECT_EQ(t().NODUX(), prima);
}

TEST_F(AnnullaDemo, CommentoDigitatoEUnPasso) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString prima = t().Commento();
    auto* commento = w.Pannello().findChild<QPlainTextEdit*>("Commento");
    // Typing goes in at the cursor, and the redo at the end expects "abc" after the old text.
    commento->moveCursor(QTextCursor::End);
    QTest::keyClicks(commento, "abc");
    auto* disposizione = w.Pannello().findChild<QLineEdit*>("Disposizione");
    QTest::keyClicks(disposizione, "xy");
    // Five keys but two steps: the letters typed in one field merge, and moving to another field
    // starts a new step.
    ASSERT_EQ(Pila().count(), 2);
    EXPECT_EQ(Pila().text(0), "Modifica commento");
    Aziona("Annulla");
    Aziona("Annulla");
    EXPECT_EQ(t().Commento(), prima);
    EXPECT_EQ(commento->toPlainText(), prima) << "the field follows";
    // The comment was the last step undone, so it is the first to come back; the arrangement's
    // step stays undone.
    Aziona("Ripeti");
    EXPECT_EQ(t().Commento(), prima + "abc");
}

TEST_F(AnnullaDemo, IlRiquadroNoduxApplicaLaNotazione) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    const QString commento = t().Commento(), disposizione = t().Disposizione();
    const QString prima = t().NODUX();

    Nodux().setPlainText(QStringLiteral("2A (1B"));
    QTest::keyClick(&Nodux(), Qt::Key_Return);
    EXPECT_EQ(t().NODUX(), prima) << "a notation that does not read changes nothing";
    EXPECT_EQ(Pila().count(), 0);
    // The bracket is never closed, so the error falls at the end of the six characters, position 6
    // counting from 0.
    EXPECT_EQ(Nodux().textCursor().selectionStart(), 6) << "its column marked";

    Nodux().setPlainText(QStringLiteral("2A (1B)*3"));
    QTest::keyClick(&Nodux(), Qt::Key_Return);
    // Compared with the parser's own writing of the same text, so the test does not depend on how
    // a repeat is spelled out.
    EXPECT_EQ(t().NODUX().toStdString(), LeggiNODUX("2A (1B)*3")->ToNODUX());
    EXPECT_EQ(Pila().undoText(), "Modifica NODUX");
    // The notation typed holds neither comment nor arrangement; both have to be carried over from
    // the note it replaces.
    EXPECT_EQ(t().Commento(), commento);
    EXPECT_EQ(t().Disposizione(), disposizione);
    EXPECT_EQ(w.Percorso(), p) << "the note keeps its file";
    Aziona("Annulla");
    EXPECT_EQ(t().NODUX(), prima);
}

} // namespace

namespace {

TEST_F(AnnullaDemo, IncollaNoduxRifiutatoRiapreIlDialogoAllaColonna) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
    dialoghi.nodux = QStringLiteral("2A\n(1B");
    dialoghi.noduxCorretto = QStringLiteral("2A (1B)*2");
    Aziona("IncollaNodux");
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_EQ(dialoghi.riaperto.first, "2A\n(1B") << "the text typed, kept";
    // Counted from 1 and straight through the line break, which is one character: six characters
    // typed, so the error just past them is at 7.
    EXPECT_EQ(dialoghi.riaperto.second, 7u);
    EXPECT_EQ(t().NODUX().toStdString(), LeggiNODUX("2A (1B)*2")->ToNODUX());
    // The refused attempt leaves no step; only the corrected text does.
    EXPECT_EQ(Pila().count(), 1);
}

} // namespace

// A note made again from its NODUX or compressed is the same note: it keeps its yarns.
TEST_F(AnnullaDemo, LaNotaRifattaTieneIFilati) {
    ASSERT_TRUE(w.Apri(Copia("ordito.xml", "ordito.xml")));
    Filato a;
    a.Lettera = "A";
    a.Nome = "Cotone blu";
    t().GruppoNota()->SetFilati({a});
    t().GruppoNota()->SetArticolo({"ART-7", ""});

    Nodux().setPlainText(QStringLiteral("2A (1B)*3"));
    QTest::keyClick(&Nodux(), Qt::Key_Return);
    ASSERT_EQ(Pila().undoText(), "Modifica NODUX");
    EXPECT_EQ(t().GruppoNota()->Filati(), std::vector<Filato>{a});
    EXPECT_EQ(t().GruppoNota()->Articolo().Codice, "ART-7");

    dialoghi.conferma = true;
    // Two equal threads in a row give the compression something to join.
    t().GruppoNota()->AggiungiNuovoFilo(1, "B");
    t().GruppoNota()->AggiungiNuovoFilo(1, "B");
    Aziona("Comprimi");
    EXPECT_EQ(t().GruppoNota()->Filati(), std::vector<Filato>{a});
    EXPECT_EQ(t().GruppoNota()->Articolo().Codice, "ART-7");
}
