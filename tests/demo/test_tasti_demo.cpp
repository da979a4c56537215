// The keys of a working day, sent as the window system sends them to the window on screen.

#include "demo_helpers.h"
#include "pannello_nota.h"

#include <teliera/lettura_nodux.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace teliera;

namespace {

// Drives the window through real key and mouse events, so shortcuts, focus and the undo order
// between text box and note are tested together. SetUp must get the window active first, since the
// shortcuts go to the widget that has focus. Apri opens a row's box with a right click, Invio
// types and confirms an entry, and Tasti sends a shortcut wherever focus has landed. The tests
// then compare the undo index, the saved file and the recorded dialogs.
class TastiDemo : public test::DemoTest {
protected:
    void SetUp() override {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    QWidget& Canvas() { return *t().findChild<QWidget*>("PctDraw"); }
    QLineEdit& Txt() { return *t().findChild<QLineEdit*>("TxtFilo"); }
    // Rows count from 1, so row 1 gives y = 8 and row 3 gives two row heights plus 8.
    int Centro(int riga) { return (riga - 1) * t().Vista().AltezzaRiga() + 8; }
    void Apri(int riga) {
        QTest::mouseClick(&Canvas(), Qt::RightButton, {}, QPoint(34, Centro(riga)));
    }
    void Invio(const char* testo) {
        Txt().selectAll();
        QTest::keyClicks(&Txt(), QString::fromUtf8(testo));
        QTest::keyClick(&Txt(), Qt::Key_Return);
    }
    void Tasti(QKeyCombination k) {
        // Focus is looked up at each press, because an earlier step may have moved it to another
        // widget.
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        QTest::keyClick(fuoco, k.key(), k.keyboardModifiers());
    }
};

TEST_F(TastiDemo, DopoUnMessaggioChiusoConEscGliAnnullamentiFunzionano) {
    t().SetGruppo(LeggiNODUX("1A 2B 3C"));
    t().SetMessageBox(MessageBoxQt(&w));
    Apri(1);
    Invio("5A");
    ASSERT_EQ(t().PilaAnnulla()->index(), 1);
    Apri(2);
    // Set before Invio: a modal box holds that call in its own event loop, where this timer still
    // fires and sends Esc.
    QTimer::singleShot(50, [] {
        if (QWidget* m = QApplication::activeModalWidget())
            QTest::keyClick(m, Qt::Key_Escape);
    });
    Invio("9#");
    // The real message box took the recorder's place, so nothing is recorded here.
    ASSERT_EQ(dialoghi.messaggi.size(), 0u);
    // First the box's own typing, as in any text box; then the note's steps.
    Tasti(Qt::CTRL | Qt::Key_Z);
    // The first undo takes back only the typed 9#; the note's index stays at 1 until the next one.
    EXPECT_EQ(Txt().text(), QStringLiteral("2B"));
    EXPECT_EQ(t().PilaAnnulla()->index(), 1);
    Tasti(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(t().PilaAnnulla()->index(), 0);
    Tasti(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(t().PilaAnnulla()->index(), 1);
    Tasti(Qt::CTRL | Qt::Key_Z);
    Tasti(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(t().PilaAnnulla()->index(), 1);
}

TEST_F(TastiDemo, IlTestoNonConfermatoSiSalvaConCtrlSEContaAllUscita) {
    const QString p = Copia("ordito.xml", "nota.xml");
    ASSERT_TRUE(w.Apri(p));
    Apri(1);
    Txt().selectAll();
    QTest::keyClicks(&Txt(), "7C");
    // Quit asks, though no edit is confirmed yet; kept, the window stays.
    dialoghi.risposta = demo::Dialoghi::Risposta::Annulla;
    EXPECT_FALSE(w.close());
    EXPECT_EQ(dialoghi.domande.size(), 1);

    Tasti(Qt::CTRL | Qt::Key_S);
    // Saving confirmed the pending text, so the file's first entry is 7C though Return was never
    // pressed.
    EXPECT_EQ(test::NotaDelFile(p)->ToNODUX().substr(0, 3), "7C(");
    EXPECT_FALSE(w.isWindowModified());

    // A refused entry stops the save with the panel's message; the file stays as it was.
    Txt().selectAll();
    QTest::keyClicks(&Txt(), "3#");
    Tasti(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(test::NotaDelFile(p)->ToNODUX().substr(0, 3), "7C(");
}

TEST_F(TastiDemo, SalvaConNomeSenzaEstensioneDaUnFileXml) {
    dialoghi.daSalvare = {dir.filePath("nota")};
    t().SetGruppo(LeggiNODUX("1A"));
    Aziona("SalvaConNome");
    EXPECT_EQ(w.Percorso(), dir.filePath("nota.xml"));
    EXPECT_TRUE(QFile::exists(dir.filePath("nota.xml")));
    EXPECT_FALSE(QFile::exists(dir.filePath("nota")));

    // The name it becomes is another file: replaced only when the user says so.
    t().SetGruppo(LeggiNODUX("2B"));
    dialoghi.conferma = false;
    dialoghi.daSalvare = {dir.filePath("nota")};
    // 2B goes to altra.xml, so finding 1A in nota.xml below proves that the declined replacement
    // wrote nothing.
    w.SalvaSu(dir.filePath("altra.xml"));
    Aziona("SalvaConNome");
    ASSERT_EQ(dialoghi.conferme.size(), 1);
    EXPECT_TRUE(dialoghi.conferme[0].contains(dir.filePath("nota.xml")));
    EXPECT_EQ(test::NotaDelFile(dir.filePath("nota.xml"))->ToNODUX(), "1A");
}

TEST_F(TastiDemo, LaCasellaNoduxSegueLaRegolaDelleLettere) {
    t().SetGruppo(LeggiNODUX("1A"));
    auto* nodux = w.Pannello().findChild<QPlainTextEdit*>("NODUX");
    ASSERT_NE(nodux, nullptr);
    nodux->setFocus();
    nodux->selectAll();
    QTest::keyClicks(nodux, "2b 3#");
    QTest::keyClick(nodux, Qt::Key_Return);
    // One bad letter refuses the whole text: the valid 2b is not applied either.
    EXPECT_EQ(t().NODUX(), "1A");
    EXPECT_TRUE(nodux->toolTip().contains("#")) << nodux->toolTip().toStdString();
    nodux->selectAll();
    QTest::keyClicks(nodux, "2b 3a");
    QTest::keyClick(nodux, Qt::Key_Return);
    // Lower-case letters are accepted and come back as capitals.
    EXPECT_EQ(t().NODUX(), "2B3A");
}

} // namespace
