#pragma once

#include <QWidget>

namespace teliera {

class PctDraw;

/// The picture of the canvas under a widget that lies beside the view of it, where the canvas
/// would reach if no view held it. The corner button's rounded corners let what lies under them
/// show: painted here, they blend over the diagram as they did when the canvas lay under the
/// whole control.
///
/// It keeps to the geometry and the visibility of its widget, stacked just below it, and paints
/// again when the canvas moves or paints.
class SottoAngolo : public QWidget {
public:
    /// Below `angolo`, in its parent, which holds `canvas` at some depth.
    SottoAngolo(QWidget& angolo, PctDraw& canvas);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void Segui();
    void Aggiorna();

    QWidget& angolo_;
    PctDraw& canvas_;
    // A repaint asked for and not done yet: the canvas's paint in the same pass asks no other.
    bool inAttesa_ = false;
    // The canvas is painting into this widget, not on screen.
    bool copiando_ = false;
};

} // namespace teliera
