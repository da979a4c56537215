#pragma once

#include <QObject>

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
/// press.
class Eventi : public QObject {
public:
    /// Watches `canvas` and `controllo` for the pieces `selezione` and `scorrimento`.
    Eventi(QWidget& controllo, PctDraw& canvas, Selezione& selezione, Scorrimento& scorrimento);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool SuUnFiglio(const QMouseEvent* m) const;

    QWidget& controllo_;
    PctDraw& canvas_;
    Selezione& selezione_;
    Scorrimento& scorrimento_;
};

} // namespace teliera
