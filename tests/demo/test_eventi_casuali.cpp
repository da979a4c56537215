// Thousands of random clicks, drags, entries and keys on the control inside the demo, from a
// fixed seed: no crash, no modal box, and after every Update a note whose XML reads back to the
// same NODUX; the run must really edit, not only click about.

#include "demo_helpers.h"
#include "pannello_nota.h"

#include <teliera/filo.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <random>
#include <set>

using namespace teliera;
using test::DemoTest;

namespace {

class Casuale {
public:
    explicit Casuale(uint32_t seme) : rng_(seme) {}
    int Tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(rng_); }
    bool Su(int percento) { return Tra(1, 100) <= percento; }

private:
    std::mt19937 rng_;
};

// Keys the control and its panels act on, and some typing; no shortcut of the window's menus.
const Qt::Key Tasti[] = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_PageUp,    Qt::Key_PageDown,
                         Qt::Key_Home,   Qt::Key_End,    Qt::Key_Return,    Qt::Key_Enter,
                         Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,
                         Qt::Key_Right,  Qt::Key_Tab,    Qt::Key_Space};
const char Caratteri[] = "0123456789ABCDEZabz ()*x-";
// What a user types into the thread or the group panel: entries, repeats, and some mistakes.
const char* const Voci[] = {"3A", "12B", "c", "1D", "40E",    "2",  "5", "0",   "-1",  " 4 ",
                            "2Z", "7a",  "",  "x",  "99999A", "3?", "(", "2.5", "1A1B"};

// Whether every entry has a colour and every group holds one: what XML keeps whole.
bool Completa(const Gruppo& g) {
    bool piena = false;
    for (const Elemento& e : g) {
        if (const auto* f = std::get_if<FiloPtr>(&e)) {
            if ((*f)->Etichetta().empty())
                return false;
        } else if (const auto* s = std::get_if<GruppoPtr>(&e); s && !Completa(**s)) {
            return false;
        }
        piena = true;
    }
    return piena;
}

TEST_F(DemoTest, EventiCasualiNonRomponoLaNota) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
    QWidget& controllo = t();

    // Every message goes through the demo's dialogs; a modal box that still opened would stop
    // the run, so it is closed and counted.
    int modali = 0;
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            ++modali;
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
    });
    chiudi.start(5);

    // Each note on screen is saved as it reads back: the XML keeps the expansion, and the NODUX
    // too unless the note holds what XML leaves out (unfilled entries, groups that hold none).
    // The side panel shows the note.
    std::set<std::string> visti;
    int fallite = 0;
    bool caricando = false;
    int raggruppati = 0;
    std::ptrdiff_t gruppiPrima = 3;
    auto* pannelloNodux = w.Pannello().findChild<QPlainTextEdit*>("NODUX");
    const auto riletta = [](const Gruppo& nota) {
        const GruppoPtr g = LeggiNota(nota.ToXML());
        return g->Sviluppo() == nota.Sviluppo() &&
               (!Completa(nota) || g->ToNODUX() == nota.ToNODUX());
    };
    QObject::connect(&t(), &Teliera::Update, [&] {
        const GruppoVisto nota = t().Vista().GruppoNota();
        const std::string nodux = nota->ToNODUX();
        if ((!riletta(*nota) || pannelloNodux->toPlainText().toStdString() != nodux) &&
            ++fallite <= 3)
            ADD_FAILURE() << "after an Update: " << nodux << "\n" << nota->ToXML();
        visti.insert(nodux);
        // A group more than the note before, not by loading another: one the run made.
        const auto gruppi = std::count(nodux.begin(), nodux.end(), '(');
        if (!caricando && gruppi > gruppiPrima)
            ++raggruppati;
        gruppiPrima = gruppi;
    });
    Casuale caso(20261222);
    const auto punto = [&] {
        return QPoint(caso.Tra(0, controllo.width() - 1), caso.Tra(0, controllo.height() - 1));
    };
    const auto modificatori = [&] { return caso.Su(15) ? Qt::ShiftModifier : Qt::NoModifier; };
    const auto etichette = [&] {
        const int x = t().Vista().PosizioneCanvas().x() + 31;
        return QPoint(caso.Tra(x, x + std::max(0, t().Vista().LarghezzaEtichette() - 2)),
                      caso.Tra(0, controllo.height() - 1));
    };
    constexpr int Eventi = 3000;
    for (int i = 0; i < Eventi; ++i) {
        const int scelta = caso.Tra(1, 1000);
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || !controllo.isAncestorOf(fuoco))
            fuoco = &controllo;
        if (scelta <= 3) { // the host's own doings: a new note, another note, a new size
            const int cosa = caso.Tra(1, 3);
            caricando = true;
            if (cosa == 1)
                Aziona("Nuovo");
            else if (cosa == 2)
                w.Apri(test::Esempio(caso.Su(50) ? "ordito.xml" : "trama.xml"));
            else
                w.resize(caso.Tra(200, 1400), caso.Tra(150, 900));
            caricando = false;
        } else if (scelta <= 30) { // the wheel
            const QPoint p = punto();
            QWidget* sotto = controllo.childAt(p) ? controllo.childAt(p) : &controllo;
            const QPointF locale = sotto->mapFrom(&controllo, QPointF(p));
            QWheelEvent e(locale, sotto->mapToGlobal(locale), QPoint(),
                          QPoint(0, caso.Su(50) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(sotto, &e);
        } else if (scelta <= 230) { // a click, on a label or anywhere, mostly left
            const QPoint p = caso.Su(50) ? etichette() : punto();
            const Qt::MouseButton b = caso.Su(70) ? Qt::LeftButton : Qt::RightButton;
            const auto m = modificatori();
            test::Mouse(controllo, nullptr, QEvent::MouseButtonPress, p, b, b, m);
            test::Mouse(controllo, nullptr, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
        } else if (scelta <= 280) { // a double click
            const QPoint p = punto();
            for (auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                const bool giu = tipo != QEvent::MouseButtonRelease;
                test::Mouse(controllo, nullptr, tipo, p, Qt::LeftButton,
                            giu ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            }
        } else if (scelta <= 430) { // a drag over the labels or anywhere
            QPoint p = caso.Su(80) ? etichette() : punto();
            QWidget* premuto = controllo.childAt(p);
            if (!premuto)
                premuto = &controllo;
            test::Mouse(controllo, premuto, QEvent::MouseButtonPress, p, Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
            for (int passi = caso.Tra(1, 12); passi > 0; --passi) {
                p += QPoint(caso.Tra(-4, 4), caso.Tra(-40, 40));
                test::Mouse(controllo, premuto, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
            }
            test::Mouse(controllo, premuto, QEvent::MouseButtonRelease, p, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        } else if (scelta <= 680) { // an entry or a repeat typed where the focus is, mostly sent
            QTest::keyClicks(fuoco, QString::fromLatin1(Voci[caso.Tra(0, std::size(Voci) - 1)]));
            if (caso.Su(80))
                QTest::keyClick(fuoco, Qt::Key_Return);
        } else if (scelta <= 840) { // a key
            QTest::keyClick(fuoco, Tasti[caso.Tra(0, std::size(Tasti) - 1)], modificatori());
        } else { // a character
            QTest::keyClick(fuoco, Caratteri[caso.Tra(0, sizeof Caratteri - 2)]);
        }
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(modali, 0);

    // Edits happened: many notes, groups the run made, refusals shown through the demo's
    // dialogs.
    EXPECT_GE(visti.size(), 50u);
    EXPECT_GE(raggruppati, 3);
    EXPECT_FALSE(dialoghi.messaggi.empty());

    EXPECT_EQ(fallite, 0);

    // Saved and opened again: the note the file held, which shows again as it was saved.
    const QString salvata = dir.filePath("casuale.xml");
    // Text the run left typed in a panel would be saved first, or stop the save if refused:
    // dropped here, as the user does with Escape.
    if (t().PannelliInSospeso())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(t().PannelliInSospeso());
    ASSERT_TRUE(w.SalvaSu(salvata));
    const GruppoVisto salvato = t().Vista().GruppoNota();
    ASSERT_TRUE(w.Apri(salvata));
    EXPECT_EQ(t().Vista().GruppoNota()->Sviluppo(), salvato->Sviluppo());
    if (Completa(*salvato)) {
        EXPECT_EQ(t().NODUX().toStdString(), salvato->ToNODUX());
    }
}

} // namespace
