#pragma once

// The window's Modifica menu for the control's own edits: undo and redo with the step's name,
// the clipboard, the threads put beside a group, and the Cronologia dock of the steps.

#include <QCoreApplication>

class QMainWindow;
class QMenu;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

/// Adds to `modifica` the actions on the control's note and to `finestra` the Cronologia dock.
class AzioniModifica {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// The actions of `teliera` in the window `finestra`; both must outlive it.
    AzioniModifica(QMainWindow& finestra, Teliera& teliera)
        : finestra_(finestra), teliera_(teliera) {}

    /// Adds the actions to `modifica`, then the dock.
    void Crea(QMenu* modifica);

private:
    QMainWindow& finestra_;
    Teliera& teliera_;
};

} // namespace teliera::demo
