#pragma once

// The window's side of autosave and recovery: its note copied while unsaved, and the copies of
// windows that are gone offered at start.

#include "recupero.h"

#include <QCoreApplication>
#include <QObject>

class QMainWindow;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class AzioniFile;
class Dialoghi;

/// Keeps the copy of the note of `finestra` in `cartella` and offers the orphaned ones there.
class AzioniRecupero : public QObject {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Every reference must outlive it.
    AzioniRecupero(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi, AzioniFile& file,
                   const QString& cartella);

    /// Offers the copies left by windows that are gone, until the user restores one, opens its
    /// original or leaves the rest for later. True when a note was put on screen.
    bool Offri();

    /// The copies, for whoever needs to see them.
    Recupero& Copie() { return recupero_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QMainWindow& finestra_;
    Dialoghi& dialoghi_;
    AzioniFile& file_;
    Recupero recupero_;
};

} // namespace teliera::demo
