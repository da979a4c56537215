// The thread edit panel driven as the user drives it: clicks on rows and labels, keys in TxtFilo,
// clicks on TbEdit's buttons; the note read back after each step.

#include "pannello_filo_helpers.h"

#include <QApplication>
#include <QFontInfo>
#include <QToolButton>

using namespace teliera;
using test::F;
using test::G;

namespace {

class Pannello : public test::PannelloTest {
protected:
    static constexpr int B = 3;

    /// Where the panel stands on row `riga`: one pixel left of and above the label.
    QPoint Posto(int riga) const { return QPoint(B + 29, (riga - 1) * h() - 1); }

    /// The panel is shown on row `riga` with the label of its thread (and so the adding buttons
    /// off exactly when that label is empty).
    void AttesoSu(int riga) const {
        ASSERT_EQ(v.IndiceSelezionato(), riga);
        EXPECT_TRUE(v.PannelloFiloVisibile());
        EXPECT_EQ(v.PosizionePannelloFilo(), Posto(riga));
        const QString etichetta =
            QString::fromStdString(v.TabellaFili().at(std::size_t(riga)).Filo->Etichetta());
        EXPECT_EQ(Txt().text(), etichetta);
        EXPECT_EQ(Txt().selectedText(), etichetta);
        EXPECT_TRUE(Azione("SAVE").isEnabled());
        EXPECT_TRUE(Azione("DELETE").isEnabled());
        EXPECT_EQ(Azione("ADD_BEFORE").isEnabled(), !etichetta.isEmpty());
        EXPECT_EQ(Azione("ADD_AFTER").isEnabled(), !etichetta.isEmpty());
    }
};

TEST_F(Pannello, TbEditETxtFiloComeIlDisegno) {
    EXPECT_FALSE(v.PannelloFiloVisibile()) << "hidden when the control is created";
    EXPECT_EQ(PctEdit().parentWidget(), &Canvas()) << "it scrolls with the diagram";
    EXPECT_EQ(QFontInfo(Txt().font()).family(), "Liberation Mono")
        << "Courier New, or its metric twin";

    // Laid out as shown: Qt arranges a toolbar's buttons only once it is on screen.
    t.resize(400, 300);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    t.SetGruppo(G(1, {F(1, "A")}));
    Apri(1);
    QApplication::processEvents();

    const QList<QAction*> azioni = Tb().actions();
    ASSERT_EQ(azioni.size(), 5);
    EXPECT_TRUE(azioni[2]->isSeparator());
    const struct {
        int i;
        const char* key;
        const char* tooltip;
    } attesi[] = {
        {0, "SAVE", "Salva le modifiche al filo selezionato"},
        {1, "DELETE", "Elimina il filo selezionato"},
        {3, "ADD_BEFORE", "Aggiungi un filo prima del filo selezionato"},
        {4, "ADD_AFTER", "Aggiungi un filo dopo il filo selezionato"},
    };
    const IlToolbar immagini;
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.key);
        QAction& azione = *azioni[a.i];
        EXPECT_EQ(azione.objectName(), a.key);
        EXPECT_EQ(azione.toolTip(), a.tooltip);
        EXPECT_EQ(azione.icon()
                      .pixmap(Tb().iconSize())
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  immagini.ListImages(a.key));
        // Every button stands on the bar, none in an overflow menu.
        QWidget* pulsante = Tb().widgetForAction(&azione);
        ASSERT_NE(pulsante, nullptr);
        EXPECT_TRUE(Tb().rect().contains(pulsante->geometry()));
        EXPECT_EQ(pulsante->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(Tb().x(), Txt().width()) << "the toolbar stands right of the text box";
    EXPECT_EQ(PctEdit().width(), Tb().width() + Txt().width() + 2);
}

TEST_F(Pannello, InserimentiEdEliminazioneNelGruppoDellaRiga) {
    const struct {
        const char* nome;
        std::function<GruppoPtr()> nota;
        int riga;
        const char* pulsante;
        std::string forma;
        int corrente;
    } casi[] = {
        {"after C",
         [] {
             return G(1, {F(1, "A"), F(1, "B"), F(1, "C"), F(1, "D")});
         },
         3, "ADD_AFTER", "1A 1B 1C _ 1D", 4},
        {"before C",
         [] {
             return G(1, {F(1, "A"), F(1, "B"), F(1, "C"), F(1, "D")});
         },
         3, "ADD_BEFORE", "1A 1B _ 1C 1D", 3},
        {"after B in a group",
         [] {
             return G(1, {F(1, "A"), G(2, {F(1, "B"), F(1, "C")})});
         },
         2, "ADD_AFTER", "1A (1B _ 1C)x2", 3},
        {"before C in a group",
         [] {
             return G(1, {F(1, "A"), G(2, {F(1, "B"), F(1, "C")})});
         },
         3, "ADD_BEFORE", "1A (1B _ 1C)x2", 3},
        {"after the last, in a nested group",
         [] {
             return G(1, {G(2, {F(1, "A"), G(3, {F(1, "B")})}), F(1, "C")});
         },
         2, "ADD_AFTER", "(1A (1B _)x3)x2 1C", 3},
        {"delete the last row",
         [] {
             return G(1, {F(1, "A"), F(1, "B"), F(1, "C"), F(1, "D"), F(1, "E")});
         },
         5, "DELETE", "1A 1B 1C 1D", 4},
        {"delete in a group",
         [] {
             return G(1, {F(1, "A"), G(2, {F(1, "B"), F(1, "C")})});
         },
         2, "DELETE", "1A (1C)x2", 2},
        {"delete the only thread of a nested group",
         [] {
             return G(1, {F(1, "A"), G(3, {G(2, {F(1, "B")})}), F(1, "C")});
         },
         2, "DELETE", "1A (()x2)x3 1C", 2},
        {"delete the only thread", [] { return G(1, {F(4, "A")}); }, 1, "DELETE", "_", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        t.SetGruppo(c.nota());
        Apri(c.riga);
        AttesoSu(c.riga);
        update.clear();
        Premi(c.pulsante);
        EXPECT_EQ(Forma(), c.forma);
        EXPECT_EQ(update.count(), 1);
        AttesoSu(c.corrente);
    }
}

TEST_F(Pannello, PosizioneDallAltezzaDiRigaMisurata) {
    t.SetGruppo(G(1, {F(1, "A"), F(2, "B"), F(3, "C"), F(4, "A"), F(5, "B"), F(6, "C")}));
    // A double click in the margin selects the row and opens the panel on it.
    // As Qt delivers it: press, release, double click, release (QTest sends the third alone).
    const QPoint margine(10, Centro(5));
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, margine);
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, margine);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, margine);
    ASSERT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.PosizionePannelloFilo(), QPoint(32, 4 * h() - 1));
    EXPECT_EQ(Txt().text(), "5B");
    // The panel follows the current thread.
    ClicMargine(2);
    EXPECT_EQ(v.PosizionePannelloFilo(), QPoint(32, h() - 1));
    EXPECT_EQ(Txt().text(), "2B");
}

TEST_F(Pannello, FiloNonCompilatoSenzaVicini) {
    t.Clear();
    AttesoSu(1);
    EXPECT_FALSE(Azione("ADD_AFTER").isEnabled());
    update.clear();
    Premi("ADD_AFTER");
    Premi("ADD_BEFORE");
    EXPECT_EQ(Forma(), "_");
    EXPECT_EQ(update.count(), 0);
}

TEST_F(Pannello, SalvaScriveEChiudeOppureRifiutaETieneAperto) {
    t.SetGruppo(G(1, {F(1, "A"), F(1, "B")}));
    Apri(2);
    Scrivi("x");
    Premi("SAVE");
    ASSERT_EQ(messaggi.Messaggi().size(), 1u);
    EXPECT_EQ(messaggi.Messaggi()[0].Prompt, "Inserire una lettara compresa in A, B, C.");
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(Forma(), "1A 1B");

    Txt().selectAll();
    Scrivi("7c");
    Premi("SAVE");
    EXPECT_EQ(Forma(), "1A 7C");
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.IndiceSelezionato(), 2);
    EXPECT_EQ(messaggi.Messaggi().size(), 1u);
}

TEST_F(Pannello, DopoUnRifiutoIlFuocoTornaInTxtFilo) {
    t.resize(400, 300);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.SetGruppo(G(1, {F(1, "A")}));
    // The box takes the focus while it is shown, as Qt's modal box does.
    messaggi.SetAlMostrare([&](const Messaggio&) { Canvas().setFocus(); });
    Apri(1);
    EXPECT_EQ(QApplication::focusWidget(), &Txt());
    Txt().selectAll();
    Scrivi("9");
    Premi("SAVE");
    ASSERT_EQ(messaggi.Messaggi().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &Txt());
    Canvas().setFocus();
    QTest::keyClick(&Txt(), Qt::Key_Return);
    EXPECT_EQ(messaggi.Messaggi().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), &Txt());
}

TEST_F(Pannello, TestoNonSalvatoPersoSoloCambiandoFilo) {
    t.SetGruppo(G(1, {F(1, "A"), G(2, {F(2, "B")}), F(3, "C")}));
    Apri(2);
    Scrivi("9C");
    // Reselecting the same thread, with a click in the margin or on its label, keeps the typing.
    ClicMargine(2);
    EXPECT_EQ(Txt().text(), "9C");
    Apri(2);
    EXPECT_EQ(Txt().text(), "9C");
    // Another thread refills the box; the edit is lost.
    ClicMargine(3);
    AttesoSu(3);
    ClicMargine(2);
    AttesoSu(2);
    EXPECT_EQ(Forma(), "1A (2B)x2 3C");
}

TEST_F(Pannello, ClicSullaRigaInModificaOSuUnPulsanteSpentoLasciaScrivereNellaCasella) {
    t.resize(400, 300);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.SetGruppo(G(1, {F(1, "A"), F(2, "B"), F(3, "C")}));
    // Keys go where the focus is, as the keyboard sends them.
    const auto tasti = [](const char* testo) {
        QTest::keyClicks(QApplication::focusWidget(), testo);
    };
    const auto invio = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };

    Apri(2);
    tasti("4");
    ClicMargine(2);
    tasti("C");
    invio();
    EXPECT_TRUE(messaggi.Messaggi().empty());
    EXPECT_EQ(Forma(), "1A 4C 3C");
    AttesoSu(3);

    invio(); // the last thread: a new, unfilled one follows, without neighbours to add
    ASSERT_FALSE(Azione("ADD_AFTER").isEnabled());
    QTest::mouseClick(Tb().widgetForAction(&Azione("ADD_AFTER")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &Txt());
    tasti("2A");
    invio();
    EXPECT_TRUE(messaggi.Messaggi().empty());
    EXPECT_EQ(Forma(), "1A 4C 3C 2A _");
}

TEST_F(Pannello, TastiUsatiNonRaggiungonoLaCasella) {
    t.SetGruppo(G(1, {F(1, "A"), F(2, "B")}));
    Apri(1);
    struct Contatore : QObject {
        int tasti = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            tasti += e->type() == QEvent::KeyPress;
            return false;
        }
    } genitore;
    // A key the line edit leaves alone goes on to its parent: used up, it never arrives there.
    PctEdit().installEventFilter(&genitore);
    QSignalSpy invio(&Txt(), &QLineEdit::returnPressed);
    QTest::keyClick(&Txt(), Qt::Key_Up);
    QTest::keyClick(&Txt(), Qt::Key_Down);
    QTest::keyClick(&Txt(), Qt::Key_Return);
    EXPECT_EQ(genitore.tasti, 0);
    EXPECT_EQ(invio.count(), 0);
    EXPECT_EQ(v.IndiceSelezionato(), 3)
        << "Down moved to the last thread; Enter saved 2B and added a thread after it";
    QTest::keyClick(&Txt(), Qt::Key_PageUp);
    EXPECT_EQ(genitore.tasti, 1) << "other keys reach the box as they are";
}

TEST_F(Pannello, InvioFaCrescereLaNotaUnaVoceAllaVolta) {
    QStringList nodux;
    QObject::connect(&t, &Teliera::Update, [&] { nodux << t.NODUX(); });
    t.Clear();
    const struct {
        const char* testo;
        const char* nodux;
    } passi[] = {{"12a", "12A"}, {"3B", "12A3B"}, {"c", "12A3B1C"}, {"2a", "12A3B1C2A"}};
    int riga = 1;
    for (const auto& p : passi) {
        SCOPED_TRACE(p.testo);
        AttesoSu(riga);
        nodux.clear();
        Invio(p.testo);
        ASSERT_FALSE(nodux.isEmpty());
        EXPECT_EQ(nodux.last(), p.nodux);
        ++riga;
    }
    AttesoSu(5);
    EXPECT_EQ(Forma(), "12A 3B 1C 2A _");
    EXPECT_TRUE(messaggi.Messaggi().empty());
}

TEST_F(Pannello, InvioInUnGruppoPassaAlFiloSeguenteOAggiungeNelGruppo) {
    t.SetGruppo(G(1, {F(1, "A"), G(2, {F(1, "B"), F(1, "C")})}));
    Apri(2);
    Invio("2b");
    AttesoSu(3);
    Invio("4c");
    EXPECT_EQ(Forma(), "1A (2B 4C _)x2");
    AttesoSu(4);
    Invio("x");
    EXPECT_EQ(messaggi.Messaggi().size(), 1u);
    EXPECT_EQ(Forma(), "1A (2B 4C _)x2") << "a refused entry moves nothing";
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(Txt().text(), "x");
}

TEST_F(Pannello, SenzaFiloCorrenteNienteSiScriveEIlPannelloSiChiude) {
    t.SetGruppo(G(1, {G(3, {F(12, "A")})}));
    Apri(1);
    Premi("DELETE");
    EXPECT_EQ(Forma(), "()x3");
    EXPECT_EQ(v.ConteggioFili(), 0);
    EXPECT_EQ(v.IndiceSelezionato(), 0);
    EXPECT_FALSE(v.PannelloFiloVisibile()) << "no thread to edit";
    ASSERT_EQ(v.TabellaFili().size(), 1u);

    // The actions still answer, but there is nothing to write into.
    Txt().setText("3B");
    update.clear();
    Azione("SAVE").trigger();
    QTest::keyClick(&Txt(), Qt::Key_Return);
    Azione("DELETE").trigger();
    EXPECT_EQ(Forma(), "()x3");
    EXPECT_EQ(update.count(), 0);
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_TRUE(messaggi.Messaggi().empty());

    // A click below the rows appends to the root, on row 1, and opens the panel there.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(100, Centro(1)));
    EXPECT_EQ(Forma(), "()x3 _");
    AttesoSu(1);
}

} // namespace
