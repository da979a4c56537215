#pragma once

#include <cstdint>

class QWidget;

namespace teliera {

class Operazioni;
class PctDraw;
struct Stato;

/// The thread edit panel PctEdit and the insertion of a new thread. The panel's text box and
/// toolbar come later; for now it is an empty panel that opens on the current row.
class PannelloFilo {
public:
    PannelloFilo(Stato& stato, PctDraw& canvas, Operazioni& operazioni);

    /// The panel, a hidden child of the canvas.
    QWidget& PctEdit() const { return *pctEdit_; }

    /// Shows the panel on the current thread; nothing when no thread is current.
    void MostraPannelloFilo();

    /// Hides the panel.
    void Nascondi();

    /// Adds a new empty thread right after the current one in the group its row was drawn in,
    /// or at the end of the note when none is current, and makes it current; redraws when
    /// `ridisegna`.
    void InserisciDopo(bool ridisegna);

private:
    Stato& s_;
    QWidget* pctEdit_;
    Operazioni& op_;
};

} // namespace teliera
