#pragma once

// A shown control (so that Qt delivers its resizes) and mouse events at floating positions on
// its canvas, as a pointing device gives them.

#include "controllo_helpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace test {

/// A note of `n` threads 1A.
inline teliera::GruppoPtr Fili(int n) {
    auto nota = teliera::Gruppo::Nuovo();
    for (int k = 0; k < n; ++k)
        nota->AggiungiNuovoFilo(1, "A");
    return nota;
}

class ControlloMostrato : public ControlloTest {
protected:
    ControlloMostrato() {
        t.resize(400, 300);
        t.show();
    }

    teliera::PctDraw& canvas() const { return *t.findChild<teliera::PctDraw*>("PctDraw"); }
    teliera::ScrollBar& hs() const { return *t.findChild<teliera::ScrollBar*>("HScroll"); }
    teliera::ScrollBar& vs() const { return *t.findChild<teliera::ScrollBar*>("VScroll"); }
    /// The bar thickness.
    int T() const { return vs().width(); }

    /// Resizes the control so that its viewport is `vw` × `vh`.
    void Viewport(int vw, int vh) { t.resize(vw + T(), vh + T()); }

    /// Sends a mouse event of `tipo` at canvas position (x, y).
    void Mouse(QEvent::Type tipo, Qt::MouseButton button, Qt::MouseButtons buttons, double x,
               double y, Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        const QPointF p(x, y);
        QMouseEvent e(tipo, p, canvas().mapToGlobal(p), button, buttons, tasti);
        QApplication::sendEvent(&canvas(), &e);
    }
    void Premi(double x, double y, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, b, b, x, y, tasti);
    }
    void Muovi(double x, double y, Qt::MouseButtons b = Qt::LeftButton) {
        Mouse(QEvent::MouseMove, Qt::NoButton, b, x, y);
    }
    void Rilascia(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, b, Qt::NoButton, x, y);
    }

    /// x in the middle of the label area.
    double XEtichetta() const { return 30 + v.LarghezzaEtichette() / 2.0; }
    /// y in the middle of row `riga`, canvas pixels.
    double YRiga(int riga) const { return (riga - 0.5) * h(); }
    /// The canvas top, 0 or negative.
    int Top() const { return v.PosizioneCanvas().y(); }
};

} // namespace test
