// Undo and redo by the control's own stack, the clipboard of the diagram and the threads put
// beside a group: driven by real mouse and key events, checked against the note itself, its
// objects and their back links.

#include "firma_nota.h"
#include "pannello_filo_helpers.h"

#include <teliera/filo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/scroll_bar.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QToolBar>
#include <QUndoStack>

#include <functional>
#include <random>
#include <set>

using namespace teliera;
using test::Firma;

namespace {

std::string NODUX(const char* testo) {
    return LeggiNODUX(testo)->ToNODUX();
}

class Annulla : public test::PannelloTest {
public:
    // For the tables of cases, whose steps take the fixture as an argument.
    using PannelloTest::Apri;
    using PannelloTest::ClicMargine;
    using PannelloTest::Invio;
    using PannelloTest::Premi;
    using PannelloTest::t;

    Annulla() {
        t.resize(400, 300);
        t.show();
        // Active, so that the keys go where the focus is, as the user's do.
        QApplication::setActiveWindow(&t);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&t));
    }

protected:
    QUndoStack& Pila() const { return *t.PilaAnnulla(); }
    ScrollBar& Vs() const { return *t.findChild<ScrollBar*>("VScroll"); }

    // The note, its objects and where the view stands.
    struct Foto {
        std::string xml, firma;
        int32_t riga = 0;
        QPoint scorrimento; // where the canvas stands: what the bars show
    };
    Foto Scatta() const {
        Foto f{v.GruppoNota()->ToXML(), {}, v.IndiceSelezionato(), v.PosizioneCanvas()};
        Firma(*v.GruppoNota(), f.firma);
        return f;
    }
    // The note alone: its text and its objects.
    static void UgualeNota(const Foto& a, const Foto& b, const std::string& dove) {
        EXPECT_EQ(a.xml, b.xml) << dove;
        EXPECT_EQ(a.firma, b.firma) << dove;
    }
    static void Uguale(const Foto& a, const Foto& b, const std::string& dove) {
        UgualeNota(a, b, dove);
        EXPECT_EQ(a.riga, b.riga) << dove;
        EXPECT_EQ(a.scorrimento.x(), b.scorrimento.x()) << dove;
        EXPECT_EQ(a.scorrimento.y(), b.scorrimento.y()) << dove;
    }

public:
    /// A left press and release on repeat label `i`: the group panel opens on its group.
    void ApriGruppo(int i) {
        const Etichetta& L = v.Etichette().Item(i);
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {},
                          QPoint(L.Left + L.Width / 2, L.Top + L.Height / 2));
    }
    /// A key on the diagram, with Ctrl unless told.
    void Tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(&Canvas(), k, m);
    }
    void Mouse(QEvent::Type tipo, int riga, Qt::MouseButton bottone, Qt::MouseButtons tenuti) {
        const QPointF p(30 + v.LarghezzaEtichette() / 2.0, Centro(riga));
        QMouseEvent e(tipo, p, Canvas().mapToGlobal(p), bottone, tenuti, Qt::NoModifier);
        QApplication::sendEvent(&Canvas(), &e);
    }
    /// A drag over the labels from row `da` to row `a`, row by row; `primaDelRilascio` runs
    /// just before the release.
    void Trascina(int da, int a, const std::function<void()>& primaDelRilascio = {}) {
        Mouse(QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
        for (int r = da; r != a;)
            Mouse(QEvent::MouseMove, r += a > da ? 1 : -1, Qt::NoButton, Qt::LeftButton);
        if (primaDelRilascio)
            primaDelRilascio();
        Mouse(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    }
    /// A click on the group panel's button `key`.
    void PremiGruppo(const char* key) {
        auto* tb = t.findChild<QToolBar*>(QStringLiteral("TbGruppo"));
        QTest::mouseClick(tb->widgetForAction(tb->findChild<QAction*>(key)), Qt::LeftButton);
    }
    /// Typed where the focus is, then Enter.
    static void Scrivi(const char* testo) {
        QWidget* f = QApplication::focusWidget();
        test::Digita(*f, QString::fromUtf8(testo));
        QTest::keyClick(f, Qt::Key_Return);
    }
};

TEST_F(Annulla, UnaCorsaCasualeSiAnnullaESiRipetePassoPerPasso) {
    t.SetGruppo(LeggiNODUX("2A 3B (1C 2A)*2 4B 1A 2C (1B (2A 1C)*3)*2 5A 1B 2A 3C 1A 2B 4C"));
    std::mt19937 rng(20261223);
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const char* const voci[] = {"3A", "12B", "c", "2", "0", "Z", "", "4C", "1A1B"};
    const char* const ripetizioni[] = {"3", "1", "x", "", "12", "0"};

    struct Passo {
        Foto prima, dopo;
    };
    std::vector<Passo> passi;
    std::vector<std::pair<int, int>> updatePerPasso;
    for (int i = 0; i < 1500; ++i) {
        // The view as the step finds it: taken again just before the event that makes it, after
        // the moves and the typing that lead to it.
        Foto prima = Scatta();
        const auto ora = [&] { prima = Scatta(); };
        const int indice = Pila().index();
        const int righe = v.ConteggioFili();
        const int y = tra(0, righe + 1) * h() - h() / 2;
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || !t.isAncestorOf(fuoco))
            fuoco = &Canvas();
        switch (tra(1, 10)) {
        case 1: // a click in the margin or below the last row
            QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(10, y));
            break;
        case 2: // a right click on a label: the thread panel
            QTest::mouseClick(&Canvas(), Qt::RightButton, {}, QPoint(34, y));
            break;
        case 3: // a drag over the labels
            if (righe > 0)
                Trascina(tra(1, righe), tra(1, righe), ora);
            break;
        case 4: // the group panel, a repeat typed and Enter
            if (v.Etichette().UBound() > 0) {
                ApriGruppo(tra(1, v.Etichette().UBound()));
                if (QWidget* f = QApplication::focusWidget(); f && t.isAncestorOf(f)) {
                    test::Digita(*f, QString::fromLatin1(ripetizioni[tra(0, 5)]));
                    ora();
                    QTest::keyClick(f, tra(0, 3) ? Qt::Key_Return : Qt::Key_Escape);
                }
            }
            break;
        case 5: // an entry typed where the focus is, mostly sent
            test::Digita(*fuoco, QString::fromLatin1(voci[tra(0, std::size(voci) - 1)]));
            ora();
            if (tra(0, 4))
                QTest::keyClick(fuoco, Qt::Key_Return);
            break;
        case 6: { // a key
            const Qt::Key tasti[] = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Delete,
                                     Qt::Key_Escape, Qt::Key_Return, Qt::Key_PageDown};
            QTest::keyClick(fuoco, tasti[tra(0, 5)]);
            break;
        }
        case 7: // a button of the thread panel
            if (!PctEdit().isHidden()) {
                const char* tasti[] = {"SAVE", "DELETE", "ADD_BEFORE", "ADD_AFTER"};
                Premi(tasti[tra(0, 3)]);
            }
            break;
        case 8: { // the clipboard on the diagram
            const Qt::Key tasti[] = {Qt::Key_C, Qt::Key_X, Qt::Key_V};
            Tasto(tasti[tra(0, 2)]);
            break;
        }
        case 9: // beside an open group
            if (tra(0, 1))
                t.AggiungiPrimaDelGruppo();
            else
                t.AggiungiDopoIlGruppo();
            break;
        default: // the wheel's way: a scroll
            if (Vs().isEnabled())
                Vs().SetValue(tra(Vs().Min(), Vs().Max()));
            break;
        }
        // One user action, at most one step; and every change of the note is a step.
        ASSERT_LE(Pila().index(), indice + 1) << i;
        if (Pila().index() == indice + 1)
            passi.push_back({prima, Scatta()});
        else
            ASSERT_EQ(Scatta().firma, prima.firma) << "a change outside the stack at " << i;
    }
    ASSERT_GE(passi.size(), 150u);
    ASSERT_EQ(Pila().count(), static_cast<int>(passi.size()));
    // Every kind of edit had its turn.
    std::set<QString> tipi;
    for (int k = 0; k < Pila().count(); ++k)
        tipi.insert(Pila().text(k).section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 0, 1));
    EXPECT_GE(tipi.size(), 9u) << QStringList(tipi.begin(), tipi.end()).join(", ").toStdString();

    for (std::size_t k = passi.size(); k-- > 0;) {
        const qsizetype updates = update.size();
        t.Annulla();
        EXPECT_EQ(update.size(), updates + 1);
        Uguale(Scatta(), passi[k].prima, "undo " + std::to_string(k));
        if (HasFailure())
            return;
    }
    for (std::size_t k = 0; k < passi.size(); ++k) {
        const qsizetype updates = update.size();
        t.Ripeti();
        EXPECT_EQ(update.size(), updates + 1);
        Uguale(Scatta(), passi[k].dopo, "redo " + std::to_string(k));
        if (HasFailure())
            return;
    }
}

TEST_F(Annulla, OgniAzioneUnPassoColSuoNome) {
    const struct {
        const char* nome;
        void (*azione)(Annulla&);
        const char* dopo;
    } casi[] = {
        {"Modifica filo: 1A → 2B", [](Annulla& a) { a.Apri(1), a.Invio("2B"); }, "2B 2B (1C)x2"},
        // The entry saved and a thread added at the end: one step.
        {"Modifica filo: 1C → 3A", [](Annulla& a) { a.Apri(3), a.Invio("3A"); }, "1A 2B (3A _)x2"},
        {"Elimina filo: 2B", [](Annulla& a) { a.ClicMargine(2), a.Tasto(Qt::Key_Delete, {}); },
         "1A (1C)x2"},
        {"Aggiungi filo dopo", [](Annulla& a) { a.Apri(1), a.Premi("ADD_AFTER"); },
         "1A _ 2B (1C)x2"},
        {"Aggiungi filo", [](Annulla& a) { a.ClicMargine(5); }, "1A 2B (1C)x2 _"},
        {"Raggruppa righe 1–2", [](Annulla& a) { a.Trascina(1, 2); }, "(1A 2B)x1 (1C)x2"},
        {"Modifica gruppo", [](Annulla& a) { a.ApriGruppo(1), Scrivi("5"); }, "1A 2B (1C _)x5"},
        {"Sciogli gruppo", [](Annulla& a) { a.ApriGruppo(1), a.PremiGruppo("DELETE"); },
         "1A 2B 1C"},
        {"Aggiungi filo prima del gruppo",
         [](Annulla& a) { a.ApriGruppo(1), a.t.AggiungiPrimaDelGruppo(); }, "1A 2B _ (1C)x2"},
        {"Aggiungi filo dopo il gruppo",
         [](Annulla& a) { a.ApriGruppo(1), a.t.AggiungiDopoIlGruppo(); }, "1A 2B (1C)x2 _"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        t.SetGruppo(LeggiNODUX("1A 2B (1C)*2"));
        const Foto prima = Scatta();
        ASSERT_EQ(Pila().count(), 0);
        c.azione(*this);
        ASSERT_EQ(Pila().count(), 1);
        EXPECT_EQ(Pila().text(0).toStdString(), c.nome);
        EXPECT_EQ(Forma(), c.dopo);
        t.Annulla();
        UgualeNota(Scatta(), prima, c.nome);
    }
    EXPECT_TRUE(messaggi.Messaggi().empty());
}

TEST_F(Annulla, RifiutiECopieNonSonoPassi) {
    t.SetGruppo(LeggiNODUX("1A (2B 1C)*2"));
    Apri(1);
    Invio("9Q"); // a letter not allowed
    Apri(1);
    Invio("1A"); // the same entry
    Tasto(Qt::Key_Escape, {});
    Trascina(2, 3); // the group that is there already
    Trascina(1, 2); // across a group's edge
    Tasto(Qt::Key_C);
    ApriGruppo(1);
    Scrivi("x");
    EXPECT_EQ(messaggi.Messaggi().size(), 4u);
    EXPECT_EQ(Pila().count(), 0);
}

TEST_F(Annulla, LaNotaNuovaSvuotaLaPilaESostituisciNotaEUnPasso) {
    t.SetGruppo(LeggiNODUX("1A 2B"));
    ClicMargine(3);
    ASSERT_EQ(Pila().count(), 1);
    const Foto prima = Scatta();
    const GruppoVisto vecchia = v.GruppoNota();
    t.SostituisciNota(LeggiNODUX("3C"), QStringLiteral("Comprimi"));
    EXPECT_EQ(Pila().count(), 2);
    EXPECT_EQ(Pila().undoText(), QStringLiteral("Comprimi"));
    t.Annulla();
    EXPECT_EQ(v.GruppoNota(), vecchia);
    Uguale(Scatta(), prima, "SostituisciNota");
    t.SetXML(QStringLiteral("<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo></Nota>"));
    EXPECT_EQ(Pila().count(), 0);
    ClicMargine(2);
    t.Clear();
    EXPECT_EQ(Pila().count(), 0);
}

TEST_F(Annulla, AppuntiTabellaDeiCasi) {
    const QString tipo = QStringLiteral("application/x-teliera-nota+xml");
    const char* const nota = "1A 2B (1C (2A)*3)*2 4B";
    const struct {
        const char* caso;
        void (*copia)(Annulla&); // fills the clipboard
        void (*incolla)(Annulla&);
        const char* dopo;
    } casi[] = {
        {"a thread, after the current row",
         [](Annulla& a) { a.ClicMargine(2), a.Tasto(Qt::Key_C); },
         [](Annulla& a) { a.ClicMargine(1), a.Tasto(Qt::Key_V); }, "1A 2B 2B (1C (2A)*3)*2 4B"},
        {"a group, after the open group", [](Annulla& a) { a.ApriGruppo(2), a.t.Copia(); },
         [](Annulla& a) { a.ApriGruppo(2), a.t.Incolla(); },
         "1A 2B (1C (2A)*3)*2 (1C (2A)*3)*2 4B"},
        {"a nested group, inside its group", [](Annulla& a) { a.ApriGruppo(1), a.t.Copia(); },
         [](Annulla& a) { a.ClicMargine(3), a.Tasto(Qt::Key_V); }, "1A 2B (1C (2A)*3 (2A)*3)*2 4B"},
        {"NODUX from another program, at the last row",
         [](Annulla&) { QGuiApplication::clipboard()->setText(QStringLiteral("3C\n(1A)*2")); },
         [](Annulla& a) { a.ClicMargine(5), a.Tasto(Qt::Key_V); },
         "1A 2B (1C (2A)*3)*2 4B 3C (1A)*2"},
        {"a cut thread, inside a group", [](Annulla& a) { a.ClicMargine(1), a.Tasto(Qt::Key_X); },
         [](Annulla& a) { a.ClicMargine(3), a.Tasto(Qt::Key_V); }, "2B (1C (2A 1A)*3)*2 4B"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        t.SetGruppo(LeggiNODUX(nota));
        c.copia(*this);
        const int copie = Pila().count();
        const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
        // What we put there goes in both forms; what another program put, as its text.
        if (dati->hasFormat(tipo)) {
            EXPECT_EQ(LeggiNota(dati->data(tipo).toStdString())->ToNODUX(),
                      dati->text().toStdString());
        }
        const Foto prima = Scatta();
        c.incolla(*this);
        EXPECT_EQ(Pila().count(), copie + 1);
        EXPECT_EQ(t.NODUX().toStdString(), NODUX(c.dopo));
        t.Annulla();
        UgualeNota(Scatta(), prima, c.caso);
        t.Ripeti();
        EXPECT_EQ(t.NODUX().toStdString(), NODUX(c.dopo));
    }
    EXPECT_TRUE(messaggi.Messaggi().empty());
}

TEST_F(Annulla, UnTestoCheNonSiLeggeDaIlMessaggioConLaColonna) {
    t.SetGruppo(LeggiNODUX("1A 2B"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2A (1B"));
    Tasto(Qt::Key_V);
    ASSERT_EQ(messaggi.Messaggi().size(), 1u);
    EXPECT_TRUE(messaggi.Messaggi()[0].Prompt.contains(QStringLiteral("colonna 7")))
        << messaggi.Messaggi()[0].Prompt.toStdString();
    EXPECT_EQ(t.NODUX().toStdString(), NODUX("1A 2B"));
    EXPECT_EQ(Pila().count(), 0);
}

TEST_F(Annulla, NelleCaselleDiTestoITastiRestanoDelTesto) {
    t.SetGruppo(LeggiNODUX("1A 2B"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3C"));
    Apri(1);
    Txt().selectAll();
    QTest::keyClick(&Txt(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Txt().text(), QStringLiteral("3C"));
    EXPECT_EQ(t.NODUX().toStdString(), NODUX("1A 2B"));
    EXPECT_EQ(Pila().count(), 0);
}

} // namespace
