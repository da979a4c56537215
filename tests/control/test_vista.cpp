// The view that holds the canvas: a scroll step paints only the strip it uncovers, what is on
// screen after the steps is what a fresh paint gives, the frame's edge over the view still
// hands the mouse to the canvas, and the corner button's rounded corners show the diagram.

#include "mouse_helpers.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWheelEvent>

using namespace teliera;
using test::F;
using test::G;

namespace {

// The parts of a widget painted since the last Svuota.
class Dipinto : public QObject {
public:
    explicit Dipinto(QWidget& w) { w.installEventFilter(this); }
    void Svuota() { regione = QRegion(); }
    QRegion regione;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            regione += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The three looks of the frame: sunken, a single line, none.
struct Cornice {
    const char* nome;
    int16_t appearance, borderStyle;
};
constexpr Cornice Cornici[] = {{"incassata", 1, 1}, {"linea", 0, 1}, {"nessuna", 1, 0}};

class Vista : public test::ControlloMostrato {
protected:
    Vista() {
        // Taller and wider than the view: long descriptions widen the diagram.
        auto nota = Gruppo::Nuovo();
        for (int b = 0; b < 12; ++b) {
            auto g = G(2 + b % 3, {F(1, "A"), F(2, "B"), F(3, "A")});
            g->SetDescrizione("una descrizione lunga abbastanza da allargare il disegno " +
                              std::to_string(b));
            nota->AggiungiGruppo(g);
            nota->AggiungiNuovoFilo(4, "B");
        }
        t.SetGruppo(nota);
        Calma();
    }

    void Guarda(const Cornice& c) {
        t.SetAppearance(c.appearance);
        t.SetBorderStyle(c.borderStyle);
        vs().SetValue(0);
        hs().SetValue(0);
        Calma();
    }

    // Every paint asked for is done.
    static void Calma() {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    QImage Schermo() {
        return t.screen()->grabWindow(t.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Nuovo() { return t.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A mouse event at `p` in the control's own coordinates, where Qt hands it to the control
    // itself: nothing but the frame lies there.
    void Mouse(QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons tenuti) {
        ASSERT_EQ(t.childAt(p), nullptr) << p.x() << "," << p.y();
        QMouseEvent e(tipo, QPointF(p), t.mapToGlobal(QPointF(p)), b, tenuti, Qt::NoModifier);
        QApplication::sendEvent(&t, &e);
    }
};

// One step down, up, right or left paints the one row or the five columns it uncovers, under
// every frame.
TEST_F(Vista, UnPassoDipingeSoloLaStriscia) {
    ASSERT_TRUE(vs().isEnabled());
    ASSERT_TRUE(hs().isEnabled());
    Dipinto dipinto(canvas());
    struct Passo {
        const char* nome;
        ScrollBar* barra;
        int da, a, larghezza, altezza;
    };
    for (const Cornice& c : Cornici) {
        Guarda(c);
        const int H = h();
        for (const Passo p :
             {Passo{"giù", &vs(), 3, 4, 0, H}, Passo{"su", &vs(), 4, 3, 0, H},
              Passo{"destra", &hs(), 10, 15, 5, 0}, Passo{"sinistra", &hs(), 15, 10, 5, 0}}) {
            p.barra->SetValue(p.da);
            Calma();
            dipinto.Svuota();
            p.barra->SetValue(p.a);
            Calma();
            const QRect r = dipinto.regione.boundingRect();
            ASSERT_FALSE(r.isEmpty()) << c.nome << " " << p.nome;
            if (p.altezza) {
                EXPECT_EQ(r.height(), p.altezza) << c.nome << " " << p.nome;
            } else {
                EXPECT_EQ(r.width(), p.larghezza) << c.nome << " " << p.nome;
            }
        }
    }
}

// Pixels copied step after step, the corner painted again as the diagram moves under it:
// the screen shows what painting the control afresh gives.
TEST_F(Vista, LoSchermoDopoIPassiComeUnaPitturaNuova) {
    for (const Cornice& c : Cornici) {
        Guarda(c);
        for (int k = 1; k <= 6; ++k) {
            vs().SetValue(k);
            Calma();
        }
        for (int x : {5, 10, 15, 7}) {
            hs().SetValue(x);
            Calma();
        }
        vs().SetValue(vs().Max());
        Calma();
        vs().SetValue(2);
        Calma();
        EXPECT_EQ(Schermo(), Nuovo()) << c.nome;
    }
}

// A press, a drag and the wheel on the frame's edge over the view go to the canvas under it:
// the left edge selects the row there, the top edge over the labels starts a band that the
// rest of the press extends, the wheel scrolls.
TEST_F(Vista, IlBordoSullaVistaLasciaIlMouseAlDisegno) {
    const int H = h();
    vs().SetValue(2);
    Calma();
    const int y = 5 * H + H / 2; // control pixels: row 8, with two rows scrolled away
    Mouse(QEvent::MouseButtonPress, QPoint(1, y), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(1, y), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(v.IndiceSelezionato(), (y - Top()) / H + 1);

    vs().SetValue(0);
    Calma();
    const int x = 30 + v.LarghezzaEtichette() / 2;
    Mouse(QEvent::MouseButtonPress, QPoint(x, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(v.TrascinaDa(), 1);
    QMouseEvent muovi(QEvent::MouseMove, QPointF(x, 3.5 * H), t.mapToGlobal(QPointF(x, 3.5 * H)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&t, &muovi); // where the canvas lies: Qt's grab sends it here
    EXPECT_EQ(v.TrascinaA(), 4);
    EXPECT_TRUE(v.Riquadro().Visible());
    Mouse(QEvent::MouseButtonRelease, QPoint(x, 1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(v.TrascinaDa(), 0);

    const QPointF p(1, 100);
    QWheelEvent giu(p, t.mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    ASSERT_EQ(t.childAt(p.toPoint()), nullptr);
    QApplication::sendEvent(&t, &giu);
    EXPECT_GT(vs().Value(), 0);

    // Beside the view, under the frame over the bar, the mouse stays the bar's.
    EXPECT_EQ(t.childAt(t.width() - 1, 10), &vs());
}

// Where the corner button is not square the diagram under it shows, as the canvas paints it,
// and not the control's plain surface.
TEST_F(Vista, IlDisegnoSiVedeSottoGliAngoliDelPulsante) {
    t.SetBorderStyle(0);
    auto* angolo = t.findChild<QPushButton*>("CmdCorner");
    const QRect r = angolo->geometry();
    // The grid passes under the corner at some scroll value.
    bool provato = false;
    for (int valore = 0; valore <= vs().Max() && !provato; ++valore) {
        vs().SetValue(valore);
        Calma();
        const QPoint sulCanvas = r.topLeft() - v.PosizioneCanvas();
        QImage atteso(r.size(), QImage::Format_RGB32);
        atteso.fill(Qt::white);
        {
            QPainter p(&atteso);
            canvas().render(&p, QPoint(), QRegion(QRect(sulCanvas, r.size())),
                            QWidget::DrawChildren);
        }
        QImage fondo = atteso.copy();
        fondo.fill(Qt::white);
        for (QImage* img : {&atteso, &fondo}) {
            QPainter p(img);
            angolo->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        if (atteso == fondo)
            continue; // nothing of the diagram under the rounded corners here
        provato = true;
        EXPECT_EQ(Nuovo().copy(r), atteso) << valore;
        EXPECT_EQ(Schermo().copy(r), atteso) << valore;
    }
    EXPECT_TRUE(provato) << "the grid never passed under the corner";
}

} // namespace
