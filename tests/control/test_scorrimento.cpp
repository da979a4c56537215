// The scroll bars, the corner button, the canvas moved to the bars' values and the drag band,
// driven by real resizes and mouse events; the expected figures come from the measured row
// height and bar thickness.

#include "mouse_helpers.h"

using namespace teliera;
using test::Fili;

namespace {

class Scorrimento : public test::ControlloMostrato {};

TEST_F(Scorrimento, BarreEPulsanteLungoIBordi) {
    t.resize(321, 234);
    const int T = this->T();
    EXPECT_GT(T, 0);
    EXPECT_EQ(hs().geometry(), QRect(0, 234 - T, 321 - T, T));
    EXPECT_EQ(vs().geometry(), QRect(321 - T, 0, T, 234 - T));
    auto* corner = t.findChild<QPushButton*>("CmdCorner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->geometry(), QRect(321 - T, 234 - T, T, T));
    EXPECT_FALSE(corner->isEnabled());
    for (ScrollBar* b : {&hs(), &vs()}) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(b->Min(), 0);
    }
    EXPECT_EQ(hs().singleStep(), 5);
    EXPECT_EQ(hs().pageStep(), 15);
    EXPECT_EQ(vs().singleStep(), 1);
    EXPECT_EQ(vs().pageStep(), 15);
    // The bars lie above the canvas.
    EXPECT_EQ(t.childAt(321 - T / 2, 10), &vs());
}

TEST_F(Scorrimento, DisegnoCheStaNellaVista) {
    t.SetGruppo(Fili(3));
    Viewport(v.LarghezzaDisegno() + 1, v.AltezzaDisegno() + 1);
    EXPECT_FALSE(hs().isEnabled());
    EXPECT_FALSE(vs().isEnabled());
    EXPECT_EQ(v.PosizioneCanvas(), QPoint(0, 0));
    EXPECT_EQ(v.DimensioniCanvas().width(), 800) << "never narrower than the screen";
}

// The vertical maximum counts rows and takes one more for a remainder; at the maximum the
// spare row is in view. For h = 16: 200 pixels over 400 give 13 and a top of -208.
TEST_F(Scorrimento, MassimoVerticale) {
    struct Caso {
        int vh, righe;
    };
    const int H = h();
    for (const Caso c : {Caso{200, 400 / H - 1}, Caso{10 * H, 24}, Caso{10 * H + 3, 24}}) {
        t.SetGruppo(Fili(c.righe));
        Viewport(300, c.vh);
        const int resto = v.AltezzaDisegno() - c.vh;
        const int atteso = resto / H + (resto % H ? 1 : 0);
        ASSERT_TRUE(vs().isEnabled()) << c.vh;
        EXPECT_EQ(vs().Max(), atteso) << c.vh;
        vs().SetValue(atteso);
        EXPECT_EQ(Top(), -H * atteso);
        EXPECT_LE(v.AltezzaDisegno() + Top(), c.vh) << "the spare row is in view";
        vs().SetValue(0);
    }
}

TEST_F(Scorrimento, MassimoOrizzontale) {
    t.SetGruppo(Fili(3));
    Viewport(v.LarghezzaDisegno() - 37, 400);
    ASSERT_TRUE(hs().isEnabled());
    EXPECT_FALSE(vs().isEnabled());
    EXPECT_EQ(hs().Max(), 37);
    hs().SetValue(37);
    EXPECT_EQ(v.PosizioneCanvas().x(), -37);
}

// A disabled bar keeps its value, the canvas goes back to 0; enabled again, the canvas follows
// the bar, and selecting a row scrolls from where the view really is.
TEST_F(Scorrimento, BarraDisabilitataEPoiDiNuovoAttiva) {
    Viewport(300, 10 * h());
    t.SetGruppo(Fili(40));
    vs().SetValue(20);
    EXPECT_EQ(Top(), -20 * h());
    t.SetGruppo(Fili(3));
    EXPECT_FALSE(vs().isEnabled());
    EXPECT_EQ(vs().Value(), 20);
    EXPECT_EQ(Top(), 0);
    t.SetGruppo(Fili(40));
    ASSERT_TRUE(vs().isEnabled());
    EXPECT_EQ(Top(), -h() * vs().Value());
    // Row 1, current after SetGruppo, is scrolled into view from where the canvas really is.
    EXPECT_EQ(vs().Value(), 0);
    EXPECT_EQ(Top(), 0);
}

TEST_F(Scorrimento, ValoreRifiutatoLasciaLaVista) {
    Viewport(300, 10 * h());
    t.SetGruppo(Fili(40));
    vs().SetValue(5);
    for (int fuori : {-1, vs().Max() + 1})
        EXPECT_THROW(vs().SetValue(fuori), Errore) << fuori;
    EXPECT_EQ(vs().Value(), 5);
    EXPECT_EQ(Top(), -5 * h());
    EXPECT_THROW(hs().SetValue(1), Errore) << "disabled: its range is empty";
    EXPECT_EQ(v.PosizioneCanvas().x(), 0);
}

// The wheel over the diagram turns the vertical bar, in rows.
TEST_F(Scorrimento, RotellaSulDisegno) {
    Viewport(300, 10 * h());
    t.SetGruppo(Fili(40));
    const QPointF p(100, 50);
    QWheelEvent giu(p, canvas().mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas(), &giu);
    EXPECT_GT(vs().Value(), 0);
    EXPECT_EQ(Top(), -h() * vs().Value());
}

// Down from row 2 to row 5, back up to 3, then above the start to 1.
TEST_F(Scorrimento, RiquadroSegueLeRighe) {
    t.SetGruppo(Fili(8));
    Viewport(300, 20 * h());
    const ShapeRaggruppa& band = v.Riquadro();
    Premi(XEtichetta(), YRiga(2));
    EXPECT_FALSE(band.Visible());
    struct Passo {
        int riga, da, a;
    };
    for (const Passo p : {Passo{5, 2, 5}, Passo{3, 2, 3}, Passo{1, 1, 2}}) {
        Muovi(XEtichetta(), YRiga(p.riga));
        EXPECT_TRUE(band.Visible());
        EXPECT_EQ(v.TrascinaA(), p.riga);
        EXPECT_EQ(band.Top(), (p.da - 1) * h()) << p.riga;
        EXPECT_EQ(band.Height(), (p.a - p.da + 1) * h()) << p.riga;
        EXPECT_EQ(band.Left(), 27);
        EXPECT_EQ(band.Width(), v.LarghezzaEtichette() + 12);
        EXPECT_EQ(v.Puntatore(), Qt::SizeVerCursor);
    }
    // The spare row and anything past the canvas leave the band where it was.
    for (double y : {YRiga(9), YRiga(30), -2.0 * h()})
        Muovi(XEtichetta(), y);
    EXPECT_EQ(v.TrascinaA(), 1);
    EXPECT_EQ(band.Top(), 0);
    Rilascia(XEtichetta(), YRiga(1));
    EXPECT_FALSE(band.Visible());
    EXPECT_EQ(v.Puntatore(), Qt::ArrowCursor);
    EXPECT_EQ(v.TrascinaDa(), 0);
    EXPECT_EQ(v.TrascinaA(), 0);
    EXPECT_EQ(v.TrascinaUltimaY(), 0);
}

// Moves under 3 pixels change only the pointer; other buttons do nothing.
TEST_F(Scorrimento, MossePiccoleEAltriPulsanti) {
    t.SetGruppo(Fili(8));
    Viewport(300, 20 * h());
    Premi(XEtichetta(), YRiga(2));
    Muovi(XEtichetta(), YRiga(4));
    const int ultima = v.TrascinaUltimaY();
    EXPECT_EQ(ultima, nearest(YRiga(4)));
    Muovi(XEtichetta(), ultima + 2.9);
    EXPECT_EQ(v.TrascinaUltimaY(), ultima);
    Muovi(XEtichetta(), YRiga(6), Qt::RightButton);
    Muovi(XEtichetta(), YRiga(6), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(v.TrascinaA(), 4);
    EXPECT_EQ(v.TrascinaUltimaY(), ultima);
}

// The band's bottom in the last visible row scrolls down one row per handled move, its top in
// the first visible row scrolls up; at the ends of the range nothing scrolls. Heights here are
// the mouse's in the control, where the 3-pixel threshold counts.
TEST_F(Scorrimento, ScorreAiBordi) {
    const int H = h();
    t.SetGruppo(Fili(30));
    Viewport(300, 10 * H);
    auto muovi = [&](double yControllo) { Muovi(XEtichetta(), yControllo - Top()); };
    Premi(XEtichetta(), YRiga(8));
    muovi(9.5 * H);
    EXPECT_EQ(v.TrascinaA(), 10);
    EXPECT_EQ(vs().Value(), 1);
    EXPECT_EQ(Top(), -H);
    muovi(9.5 * H + 2);
    EXPECT_EQ(vs().Value(), 1) << "the view scrolled under a still mouse: nothing follows";
    muovi(9.5 * H + 3);
    EXPECT_EQ(v.TrascinaA(), 11);
    EXPECT_EQ(vs().Value(), 2);
    const int massimo = vs().Max();
    for (int k = 0; k < 100 && vs().Value() < massimo; ++k)
        muovi(9.5 * H + (k % 2 ? 3 : 0));
    EXPECT_EQ(vs().Value(), massimo);
    EXPECT_EQ(v.TrascinaA(), 30);
    for (int k = 0; k < 4; ++k)
        muovi(9.5 * H + (k % 2 ? 0 : 3));
    EXPECT_EQ(vs().Value(), massimo) << "no scroll past the end";

    // Upwards from the start row: the band's top reaches the first visible row.
    muovi(0.5 * H);
    EXPECT_EQ(v.TrascinaA(), massimo + 1);
    EXPECT_LT(vs().Value(), massimo);
    for (int k = 0; k < 100 && vs().Value() > 0; ++k)
        muovi(0.5 * H + (k % 2 ? 0 : 3));
    EXPECT_EQ(vs().Value(), 0);
    for (int k = 0; k < 4; ++k)
        muovi(0.5 * H + (k % 2 ? 3 : 0));
    EXPECT_EQ(vs().Value(), 0) << "no scroll before the start";
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(v.TrascinaA(), 1);
    Rilascia(XEtichetta(), YRiga(1));
}

} // namespace
