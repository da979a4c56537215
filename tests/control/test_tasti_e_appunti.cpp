// Keys and pastes that must lose nothing the user typed or meant: Shift+Delete, the clipboard
// keys with the group panel open, text not yet saved in a panel, and what a paste may bring in.

#include "pannello_filo_helpers.h"

#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/nota_digitata.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUndoStack>

using namespace teliera;

namespace {

class TastiAppunti : public test::PannelloTest {
protected:
    // The window is shown and made active because a text box takes keyboard focus only inside an
    // active window.
    TastiAppunti() {
        t.resize(400, 300);
        t.show();
        QApplication::setActiveWindow(&t);
    }

    // Both boxes are found by object name and dereferenced unchecked, so renaming one in the
    // control crashes these tests instead of failing them.
    QLineEdit& Ripetizione() const { return *t.findChild<QLineEdit*>("TxtRipetizione"); }
    QLineEdit& Descrizione() const { return *t.findChild<QLineEdit*>("TxtDescrizione"); }
    // Clicks the centre of label i. A failed ASSERT in here returns only from this helper, and the
    // calling test goes on.
    void ApriGruppo(int i) {
        const Etichetta& L = v.Etichette().Item(i);
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {},
                          QPoint(L.Left + L.Width / 2, L.Top + L.Height / 2));
        ASSERT_TRUE(t.findChild<QWidget*>("PctGruppo")->isVisibleTo(&t));
    }
    // The clipboard belongs to the whole process, so a case must clear or fill it before it relies
    // on what it reads.
    static QString Appunti() { return QGuiApplication::clipboard()->text(); }
    int Passi() const { return t.PilaAnnulla()->count(); }
};

TEST_F(TastiAppunti, ShiftCancTogliendoLUltimaRigaFaComeCancEInPiuCopia) {
    struct Esito {
        std::string forma;
        int32_t riga;
    };
    // Builds the note afresh on each call, so both deletions start from the same twelve rows with
    // the last one current, and the results can be compared directly.
    const auto elimina = [&](Qt::KeyboardModifiers m) {
        t.SetGruppo(LeggiNODUX("1A 2B 3C 4A 5B 6C 7A 8B 9C 10A 11B 12C"));
        ClicMargine(12);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&Canvas(), Qt::Key_Delete, m);
        return Esito{Forma(), v.IndiceSelezionato()};
    };
    const Esito canc = elimina(Qt::NoModifier);
    // Must be read before the second run, which fills the clipboard: plain Delete copies nothing.
    EXPECT_EQ(Appunti(), QString());
    const Esito taglia = elimina(Qt::ShiftModifier);
    EXPECT_EQ(taglia.forma, canc.forma);
    EXPECT_EQ(taglia.riga, canc.riga);
    // Row 12 is gone, so the selection falls back to the new last row.
    EXPECT_EQ(canc.riga, 11);
    EXPECT_EQ(Appunti(), QStringLiteral("12C"));
    // Two deletions ran but one step remains, because SetGruppo starts the undo history again.
    EXPECT_EQ(Passi(), 1);
}

TEST_F(TastiAppunti, ConIlPannelloDelGruppoApertoCtrlCeCtrlXSonoDelGruppoSenzaTestoScelto) {
    t.SetGruppo(LeggiNODUX("1A (2B 3C)*4 5A"));
    ApriGruppo(1);
    // Selected text would take Ctrl+C for itself, so the box must have none for the key to reach
    // the group.
    Ripetizione().deselect();
    QTest::keyClick(&Ripetizione(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Appunti(), QStringLiteral("(2B3C)*4 "));

    // With text selected, the text, as in any text box.
    Descrizione().setText(QStringLiteral("ordito"));
    Descrizione().setFocus();
    // Three characters from position 0 of "ordito" give "ord".
    Descrizione().setSelection(0, 3);
    QTest::keyClick(&Descrizione(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Appunti(), QStringLiteral("ord"));
    EXPECT_EQ(Forma(), "1A (2B 3C)x4 5A");

    Descrizione().deselect();
    QTest::keyClick(&Descrizione(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Appunti(), QStringLiteral("(2B3C)*4 "));
    // The cut takes the whole group with both its rows, and the single undo step below covers all
    // of it.
    EXPECT_EQ(Forma(), "1A 5A");
    EXPECT_EQ(Passi(), 1);
}

TEST_F(TastiAppunti, IlTestoNonConfermatoDiUnPannelloSiVedeESiConferma) {
    t.SetGruppo(LeggiNODUX("1A 2B"));
    // The signal carries the new state as its bool. It is expected once when text becomes pending
    // and once when that ends, not for each character typed.
    QSignalSpy cambi(&t, &Teliera::PannelliInSospesoChanged);
    Apri(1);
    EXPECT_FALSE(t.PannelliInSospeso());
    // Selecting everything makes the typed text replace "1A" instead of adding to it.
    Txt().selectAll();
    Scrivi(QStringLiteral("7C"));
    EXPECT_TRUE(t.PannelliInSospeso());
    ASSERT_EQ(cambi.size(), 1);
    EXPECT_TRUE(cambi[0][0].toBool());

    EXPECT_TRUE(t.ConfermaPannelli());
    EXPECT_EQ(Forma(), "7C 2B");
    EXPECT_FALSE(t.PannelliInSospeso());
    // The second signal is the return to nothing pending after the entry was accepted.
    EXPECT_EQ(cambi.size(), 2);
    EXPECT_EQ(Passi(), 1);

    // A refused entry stays, with the panel's own message.
    Txt().selectAll();
    // Z is not among the accepted letters, so confirming fails, the note stays at "7C 2B" and the
    // entry is still pending.
    Scrivi(QStringLiteral("3Z"));
    EXPECT_FALSE(t.ConfermaPannelli());
    EXPECT_EQ(messaggi.Messaggi().size(), 1u);
    EXPECT_TRUE(t.PannelliInSospeso());
    EXPECT_EQ(Forma(), "7C 2B");

    // Escape closes the panel: what it held is given up, and nothing is pending.
    QTest::keyClick(&Txt(), Qt::Key_Escape);
    EXPECT_FALSE(t.PannelliInSospeso());
}

TEST_F(TastiAppunti, IlTestoNonConfermatoDelGruppoSiConfermaOSiRifiuta) {
    t.SetGruppo(LeggiNODUX("1A (2B 3C)*4"));
    ApriGruppo(1);
    Ripetizione().selectAll();
    test::Digita(Ripetizione(), QStringLiteral("x"));
    EXPECT_TRUE(t.PannelliInSospeso());
    EXPECT_FALSE(t.ConfermaPannelli());
    EXPECT_EQ(messaggi.Messaggi().size(), 1u);

    // The refused "x" is still in the box, so it is selected for the 6 to replace it.
    Ripetizione().selectAll();
    test::Digita(Ripetizione(), QStringLiteral("6"));
    EXPECT_TRUE(t.ConfermaPannelli());
    EXPECT_EQ(Forma(), "1A (2B 3C)x6");
    EXPECT_FALSE(t.PannelliInSospeso());
}

// A paste is taken whole or not at all. "2b 1a" goes in after the current row with its letters
// made capitals, while "2#1a" is refused along with its valid "1a". In the last row Z occurs twice
// but is named once, and the refused q keeps its small letter.
TEST_F(TastiAppunti, LIncollaSegueLaRegolaDelleLettere) {
    struct Caso {
        const char* appunti;
        const char* forma;    // the note after the paste
        const char* nominati; // what the refusal names; null: taken
    } casi[] = {
        {"2#1a", "1A", "#"},
        {"2b 1a", "1A 2B 1A", nullptr},
        {"(1c 2Z)*2 1q 3Z", "1A", "Z, q"},
    };
    for (const Caso& c : casi) {
        t.SetGruppo(LeggiNODUX("1A"));
        // Drops the previous row's refusal, so the count below belongs to this paste alone.
        messaggi.Svuota();
        ClicMargine(1);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.appunti));
        QTest::keyClick(&Canvas(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Forma(), c.forma) << c.appunti;
        if (c.nominati) {
            ASSERT_EQ(messaggi.Messaggi().size(), 1u) << c.appunti;
            const QString m = messaggi.Messaggi()[0].Prompt;
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.nominati))) << m.toStdString();
            // Besides what it refuses, the message lists the letters that may be used.
            EXPECT_TRUE(m.contains(QStringLiteral("A, B, C"))) << m.toStdString();
            EXPECT_EQ(Passi(), 0) << c.appunti;
        } else {
            EXPECT_TRUE(messaggi.Messaggi().empty()) << c.appunti;
        }
    }

    // The note document on the clipboard goes through the same rule.
    auto* dati = new QMimeData;
    // Continues from the last row of the table: that paste was refused, so the note is still "1A"
    // with row 1 current.
    dati->setData(
        "application/x-teliera-nota+xml",
        "<Nota><Filo><NumeroFili>2</NumeroFili><CodiceFilato>#</CodiceFilato></Filo></Nota>");
    // The clipboard takes ownership of the object, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(dati);
    messaggi.Svuota();
    QTest::keyClick(&Canvas(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Forma(), "1A");
    EXPECT_EQ(messaggi.Messaggi().size(), 1u);
}

TEST_F(TastiAppunti, UnIncollaCheNonSiPotrebbeRiaprireNonEntra) {
    t.SetGruppo(LeggiNODUX("1A"));
    // 32 MB of single threads: about a gigabyte of XML.
    QGuiApplication::clipboard()->setText(QString(32 * 1024 * 1024, QLatin1Char('A')));
    QTest::keyClick(&Canvas(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(messaggi.Messaggi().size(), 1u);
    EXPECT_TRUE(messaggi.Messaggi()[0].Prompt.contains(QStringLiteral("troppo grande")))
        << messaggi.Messaggi()[0].Prompt.toStdString();
    EXPECT_EQ(Forma(), "1A");
    // A refused paste leaves no undo step, so undo cannot land on an empty change.
    EXPECT_EQ(Passi(), 0);
}

TEST(NotaDigitata, UnTestoSbagliatoSiFermaAllaSuaColonnaPrimaDiCostruire) {
    // The error at the very end of a long text: found by the checking pass, no note made.
    std::string testo(4 * 1024 * 1024, 'A');
    // The opened bracket is never filled or closed. The text is 4194304 letters plus two
    // characters, 4194306 in all, and the expected column is 4194307: columns count from 1, and
    // the error lies just past the end.
    testo += " (";
    try {
        LeggiNotaDigitata(testo);
        FAIL();
    } catch (const ErroreColonna& e) {
        EXPECT_EQ(e.Colonna(), testo.size() + 1);
    }
    // A well-formed text still passes the check and is built. The space after "*3" is part of how
    // ToNODUX writes a group.
    EXPECT_EQ(LeggiNotaDigitata("2A (1B)*3")->ToNODUX(), "2A(1B)*3 ");
}

} // namespace
