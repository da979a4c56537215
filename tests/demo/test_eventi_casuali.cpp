// Thousands of random clicks, drags and keys on the control inside the demo, from a fixed
// seed: no crash, and a note whose XML reads back to the same NODUX, on screen and on disk.

#include "demo_helpers.h"
#include "pannello_nota.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <random>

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

TEST_F(DemoTest, EventiCasualiNonRomponoLaNota) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
    QWidget& controllo = t();

    // Any modal box the control or the window opens is closed, so the run never waits on one.
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
        else if (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    chiudi.start(5);

    Casuale caso(20261222);
    const auto punto = [&] {
        return QPoint(caso.Tra(0, controllo.width() - 1), caso.Tra(0, controllo.height() - 1));
    };
    const auto modificatori = [&] { return caso.Su(15) ? Qt::ShiftModifier : Qt::NoModifier; };
    constexpr int Eventi = 3000;
    for (int i = 0; i < Eventi; ++i) {
        const int scelta = caso.Tra(1, 100);
        if (scelta <= 2) { // the host's own doings: a new note, another note, a new size
            const int cosa = caso.Tra(1, 3);
            if (cosa == 1)
                Aziona("Nuovo");
            else if (cosa == 2)
                w.Apri(test::Esempio(caso.Su(50) ? "ordito.xml" : "trama.xml"));
            else
                w.resize(caso.Tra(200, 1400), caso.Tra(150, 900));
        } else if (scelta <= 5) { // the wheel
            const QPoint p = punto();
            QWidget* sotto = controllo.childAt(p) ? controllo.childAt(p) : &controllo;
            const QPointF locale = sotto->mapFrom(&controllo, QPointF(p));
            QWheelEvent e(locale, sotto->mapToGlobal(locale), QPoint(),
                          QPoint(0, caso.Su(50) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(sotto, &e);
        } else if (scelta <= 30) { // a click, mostly left
            const QPoint p = punto();
            const Qt::MouseButton b = caso.Su(75) ? Qt::LeftButton : Qt::RightButton;
            const auto m = modificatori();
            test::Mouse(controllo, nullptr, QEvent::MouseButtonPress, p, b, b, m);
            test::Mouse(controllo, nullptr, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
        } else if (scelta <= 38) { // a double click
            const QPoint p = punto();
            for (auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                const bool giu = tipo != QEvent::MouseButtonRelease;
                test::Mouse(controllo, nullptr, tipo, p, Qt::LeftButton,
                            giu ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            }
        } else if (scelta <= 58) { // a drag over the labels or anywhere
            QPoint p = caso.Su(70) ? QPoint(caso.Tra(31, 60), caso.Tra(0, controllo.height() - 1))
                                   : punto();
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
        } else { // a key, to whatever has the focus in the control
            QWidget* fuoco = QApplication::focusWidget();
            if (!fuoco || !controllo.isAncestorOf(fuoco))
                fuoco = &controllo;
            if (caso.Su(50))
                QTest::keyClick(fuoco, Tasti[caso.Tra(0, std::size(Tasti) - 1)], modificatori());
            else
                QTest::keyClick(fuoco, Caratteri[caso.Tra(0, sizeof Caratteri - 2)]);
        }
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();

    const std::string nodux = t().NODUX().toStdString();
    const QByteArray xml = t().XML().toUtf8();
    EXPECT_EQ(LeggiNota(std::string_view(xml.constData(), std::size_t(xml.size())))->ToNODUX(),
              nodux);
    EXPECT_EQ(w.Pannello().findChild<QPlainTextEdit*>("NODUX")->toPlainText(), t().NODUX())
        << "the side panel followed every Update";
    const QString salvata = dir.filePath("casuale.xml");
    ASSERT_TRUE(w.SalvaSu(salvata));
    EXPECT_EQ(test::NotaDelFile(salvata)->ToNODUX(), nodux);
}

} // namespace
