#pragma once

// Finding one's way in a big note: "Vai al filo" by row or end number, and the current row with
// its end numbers in the status bar.

#include "fili_delle_righe.h"

#include <QCoreApplication>
#include <QObject>

class QLabel;
class QMainWindow;
class QMenu;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class Dialoghi;

/// The window's "Vai al filo" and the row shown in its status bar.
class AzioniVai : public QObject {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Every reference must outlive it.
    AzioniVai(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi);

    /// Adds "Vai al filo…" (Ctrl+G) to `menu`.
    void Crea(QMenu* menu);
    /// Asks for a row or an end number and makes its row current, in view.
    void Vai();

private:
    void AggiornaStato();

    QMainWindow& finestra_;
    Teliera& teliera_;
    Dialoghi& dialoghi_;
    QLabel* riga_;
    FiliDelleRighe righe_;
};

} // namespace teliera::demo
