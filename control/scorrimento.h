#pragma once

#include <teliera/shape_raggruppa.h>

#include <cstdint>

#include <QPoint>

class QPushButton;
class QWidget;

namespace teliera {

class Ambiente;
class PctDraw;
class ScrollBar;
struct Stato;

/// The view on the canvas: the two scroll bars and the corner button laid out along the
/// control's edges, the canvas moved to the bars' values, and the drag band with its automatic
/// scrolling at the viewport's edges.
///
/// The canvas lies in a view of its own, beside the bars and inside the control's frame, that
/// nothing covers: Qt then moves it by copying what is already on screen and paints only the
/// strip a step uncovers.
class Scorrimento {
public:
    /// Creates the view on `controllo` and puts the canvas in it, then HScroll, VScroll and
    /// CmdCorner above it, and the band on the canvas.
    Scorrimento(Stato& stato, QWidget& controllo, PctDraw& canvas, const Ambiente& ambiente);

    /// The horizontal bar; its value is in pixels.
    ScrollBar& HScroll() const { return *hScroll_; }
    /// The vertical bar; its value is in rows.
    ScrollBar& VScroll() const { return *vScroll_; }
    /// The drag band.
    teliera::ShapeRaggruppa& ShapeRaggruppa() { return shape_; }
    /// The drag band.
    const teliera::ShapeRaggruppa& ShapeRaggruppa() const { return shape_; }

    /// The canvas's top left corner in the control's coordinates: 0 or negative on each axis.
    QPoint PosizioneCanvas() const;

    /// What lies under the control's frame at `p`, in the control's coordinates, where the
    /// frame covers the view's edge: the canvas or the panel on it there; null elsewhere.
    QWidget* SottoLaCornice(QPoint p) const;

    /// Scrolls row `indice` into view by whole rows, the least it takes. Errors of the bar
    /// reach the caller.
    void MostraRiga(int32_t indice);

    /// The resize handler: lays the bars and the corner button along the control's edges and
    /// fits the scroll ranges. A step that fails is skipped.
    void Ridimensiona();

    /// Enables each bar exactly when the diagram does not fit on its axis, sets its range,
    /// widens the canvas to the diagram and puts the canvas where the bars say (at 0 on an axis
    /// whose bar is disabled). The view first takes the room the bars and the frame
    /// (Stato::SpessoreCornice) leave. A step that fails is skipped.
    void AggiornaScrollbar();

    /// Moves the canvas to the horizontal bar's value.
    void HScroll_Scroll();
    /// Moves the canvas to the vertical bar's value, counted in rows.
    void VScroll_Scroll();

    /// Mouse move on the canvas: with the left button alone held during a drag, shows the
    /// sizing pointer and extends the band to the row under the mouse once it has moved 3
    /// pixels in the control since the last move handled.
    void PctDraw_MouseMove(int button, int shift, float x, float y);

    /// Places the band over the rows from TrascinaDa to `riga` and scrolls the view by rows
    /// when the band reaches the top or bottom edge. A step that fails is skipped, so a scroll
    /// beyond the bar's range is not done.
    void TracciaRiquadro(int32_t riga);

private:
    void DisponiRiquadro();
    int XCanvas() const;
    int YCanvas() const;
    void SpostaCanvas(int x, int y);

    Stato& s_;
    QWidget& controllo_;
    PctDraw& canvas_;
    const Ambiente& ambiente_;
    QWidget* riquadro_;
    ScrollBar* hScroll_;
    ScrollBar* vScroll_;
    QPushButton* cmdCorner_;
    teliera::ShapeRaggruppa shape_;
};

} // namespace teliera
