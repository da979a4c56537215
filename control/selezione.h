#pragma once

#include <cstdint>

class QWidget;

namespace teliera {

class IlDraw;
class Operazioni;
class PctDraw;
struct Stato;

/// The current thread and its marker in the margin. Scrolling the current row into view comes
/// with the scroll bars.
class Selezione {
public:
    Selezione(Stato& stato, PctDraw& canvas, const IlDraw& immagini, const QWidget& pannelloFilo,
              Operazioni& operazioni);

    /// Erases the old marker; for a row with a thread, makes it current, paints the marker
    /// "IND" on it and moves an open thread panel there.
    void Seleziona(int32_t indice);

private:
    Stato& s_;
    PctDraw& canvas_;
    const IlDraw& immagini_;
    const QWidget& pannelloFilo_;
    Operazioni& op_;
};

} // namespace teliera
