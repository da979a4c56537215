#pragma once

#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace teliera {

class PctDraw;
class Scorrimento;
class Selezione;

/// Hands the canvas's mouse events and the control's resize to their handlers, and the wheel
/// over the canvas to the scroll bars, each run as
/// often and in the order the handlers expect. A Qt double click comes as press, release,
/// double click, release: the double click runs PctDraw_DblClick alone, in place of a second
/// press. The mouse over the control's frame where it covers the view's edge goes to the canvas
/// (or the panel) under it, as it did when the canvas reached the control's edge.
class Eventi : public QObject {
public:
    /// Watches `canvas` and `controllo` for the pieces `selezione` and `scorrimento`.
    Eventi(QWidget& controllo, PctDraw& canvas, Selezione& selezione, Scorrimento& scorrimento);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool SuUnFiglio(const QMouseEvent* m) const;
    bool SottoLaCornice(QEvent* evento);

    QWidget& controllo_;
    PctDraw& canvas_;
    Selezione& selezione_;
    Scorrimento& scorrimento_;
    // The widget a press under the frame went to: the rest of that press goes there too, as
    // Qt's grab would send it.
    QPointer<QWidget> presa_;
    // An event handed on under the frame that its receiver left: it goes up as before.
    bool inoltrando_ = false;
};

} // namespace teliera
