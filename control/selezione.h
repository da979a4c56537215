#pragma once

#include <teliera/tipi.h>

#include <QImage>

#include <cstdint>
#include <map>
#include <utility>

namespace teliera {

class IlDraw;
class Operazioni;
class PctDraw;
class ShapeRaggruppa;
struct Stato;

/// The current thread, its marker in the margin and the canvas's clicks: a press selects, marks
/// the start of a drag on the labels or appends a thread below the last row; the release
/// selects the row pressed or groups the rows dragged over.
class Selezione {
public:
    /// Works on `canvas`, with the marker from `immagini` and the drag band `riquadro`.
    Selezione(Stato& stato, PctDraw& canvas, const IlDraw& immagini, ShapeRaggruppa& riquadro,
              Operazioni& operazioni);

    /// Erases the old marker; for a row with a thread, makes it current, scrolls its row into
    /// view, paints the marker "IND" on it and moves an open thread panel there. Errors of the
    /// scroll bar reach the caller.
    void Seleziona(int32_t indice);

    /// Press on the canvas (`button` 1 left, 2 right; `shift` 0 when no key is held; x, y in
    /// canvas pixels). Ignored while an earlier press is still pending.
    void PctDraw_MouseDown(int button, int shift, float x, float y);

    /// Release on the canvas: groups the rows dragged over, or selects the row pressed (and
    /// opens the thread panel on a right click on a label); always ends the drag.
    void PctDraw_MouseUp(int button, int shift, float x, float y);

    /// Double click on the canvas: opens the thread panel on the current thread.
    void PctDraw_DblClick();

private:
    const QImage& Tagliato(const QImage& intero, int prima, int ultima);

    Stato& s_;
    PctDraw& canvas_;
    const IlDraw& immagini_;
    ShapeRaggruppa& riquadro_;
    Operazioni& op_;
    // First and last painted rows of the marker, and the marker cut to what a short row's
    // erase reaches, by first and last image row kept (one image each, so the canvas keeps one).
    std::pair<int, int> dipinte_;
    std::map<std::pair<int, int>, QImage> tagliati_;
};

} // namespace teliera
