#include "eventi.h"

#include "protetto.h"
#include "scorrimento.h"
#include "selezione.h"

#include <teliera/pct_draw.h>
#include <teliera/scroll_bar.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace teliera {

namespace {

// Button numbers of the handlers: 1 left, 2 right, 4 middle, summed for a state.
int Pulsanti(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

// Key state of the handlers: 1 Shift, 2 Ctrl, 4 Alt.
int Tasti(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

Eventi::Eventi(QWidget& controllo, PctDraw& canvas, Selezione& selezione, Scorrimento& scorrimento)
    : QObject(&controllo), controllo_(controllo), canvas_(canvas), selezione_(selezione),
      scorrimento_(scorrimento) {
    canvas.installEventFilter(this);
    controllo.installEventFilter(this);
}

bool Eventi::SuUnFiglio(const QMouseEvent* m) const {
    // On screen, that is: a child of a control not shown catches nothing.
    const QWidget* figlio = canvas_.childAt(m->position().toPoint());
    return figlio && figlio->isVisible();
}

bool Eventi::SottoLaCornice(QEvent* evento) {
    if (inoltrando_)
        return false;
    QWidget* a = nullptr;
    QPointF p;
    const auto tipo = evento->type();
    if (tipo == QEvent::Wheel) {
        p = static_cast<QWheelEvent*>(evento)->position();
        a = scorrimento_.SottoLaCornice(p.toPoint());
    } else {
        const auto* m = static_cast<QMouseEvent*>(evento);
        p = m->position();
        // The first button down picks the receiver; the rest of the press keeps it.
        if ((tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick) &&
            m->buttons() == m->button())
            presa_ = scorrimento_.SottoLaCornice(p.toPoint());
        a = presa_;
    }
    if (!a)
        return false;
    const QPointF locale = a->mapFrom(&controllo_, p);
    inoltrando_ = true;
    if (tipo == QEvent::Wheel) {
        const auto* w = static_cast<QWheelEvent*>(evento);
        QWheelEvent copia(locale, w->globalPosition(), w->pixelDelta(), w->angleDelta(),
                          w->buttons(), w->modifiers(), w->phase(), w->inverted(), w->source(),
                          w->pointingDevice());
        QCoreApplication::sendEvent(a, &copia);
    } else {
        const auto* m = static_cast<QMouseEvent*>(evento);
        if (tipo == QEvent::MouseButtonPress && evento->spontaneous()) {
            // Qt gives the focus on a press to the widget pressed, or the nearest parent that
            // takes it from a click.
            for (QWidget* w = a; w && w != &controllo_; w = w->parentWidget())
                if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                    w->setFocus(Qt::MouseFocusReason);
                    break;
                }
        }
        QMouseEvent copia(tipo, locale, m->globalPosition(), m->button(), m->buttons(),
                          m->modifiers(), m->pointingDevice());
        if (tipo == QEvent::MouseButtonRelease && m->buttons() == Qt::NoButton)
            presa_ = nullptr;
        QCoreApplication::sendEvent(a, &copia);
    }
    inoltrando_ = false;
    return true;
}

bool Eventi::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == &controllo_) {
        switch (evento->type()) {
        case QEvent::Resize:
            Protetto("Resize", [&] { scorrimento_.Ridimensiona(); });
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return SottoLaCornice(evento);
        default:
            return false;
        }
    }
    if (oggetto != &canvas_)
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(evento);
        // A press on a panel that lies on the canvas is the panel's, even when the panel lets
        // Qt hand it on. Moves and releases of a press on the canvas stay the canvas's.
        if (evento->type() == QEvent::MouseButtonPress && SuUnFiglio(m))
            return false;
        const int shift = Tasti(m->modifiers());
        const float x = static_cast<float>(m->position().x());
        const float y = static_cast<float>(m->position().y());
        if (evento->type() == QEvent::MouseMove)
            Protetto("PctDraw_MouseMove",
                     [&] { scorrimento_.PctDraw_MouseMove(Pulsanti(m->buttons()), shift, x, y); });
        else if (evento->type() == QEvent::MouseButtonPress)
            Protetto("PctDraw_MouseDown",
                     [&] { selezione_.PctDraw_MouseDown(Pulsanti(m->button()), shift, x, y); });
        else
            Protetto("PctDraw_MouseUp",
                     [&] { selezione_.PctDraw_MouseUp(Pulsanti(m->button()), shift, x, y); });
        return true;
    }
    case QEvent::Wheel: {
        // The wheel over the diagram turns the bars, as over any scrolled view in Qt.
        const auto* w = static_cast<QWheelEvent*>(evento);
        const bool orizzontale = w->angleDelta().y() == 0 && w->angleDelta().x() != 0;
        QCoreApplication::sendEvent(orizzontale ? static_cast<QWidget*>(&scorrimento_.HScroll())
                                                : &scorrimento_.VScroll(),
                                    evento);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (SuUnFiglio(static_cast<QMouseEvent*>(evento)))
            return false;
        // In place of the second press: QWidget would otherwise run the press handler too.
        Protetto("PctDraw_DblClick", [&] { selezione_.PctDraw_DblClick(); });
        return true;
    default:
        return false;
    }
}

} // namespace teliera
