#pragma once

namespace teliera {

class Ambiente;
class PctDraw;
struct Stato;

/// Keeps the canvas fitted to the diagram. The scroll bars and the drag band join it later;
/// for now the view stays at the canvas's top left corner.
class Scorrimento {
public:
    Scorrimento(Stato& stato, PctDraw& canvas, const Ambiente& ambiente);

    /// Widens the canvas to the diagram when that is wider than the screen.
    void AggiornaScrollbar();

private:
    Stato& s_;
    PctDraw& canvas_;
    const Ambiente& ambiente_;
};

} // namespace teliera
