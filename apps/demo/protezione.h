#pragma once

// The demo's one boundary for an action's failure.

#include <teliera/testo_errore.h>

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace teliera::demo {

class Dialoghi;

/// The text of `e` as a message shows it: in the language of the catalogue loaded, byte for
/// byte as the library wrote it without one.
inline QString Testo(const std::exception& e) {
    return TestoErrore(e);
}

/// Runs the window's actions so that an exception ends the action, not the program: an
/// exception that left a Qt slot would end it and lose the note on screen, which stays as it is.
class Protezione {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Reports through `dialoghi` over `finestra`, naming the note `nota` gives at the time;
    /// both must outlive it.
    Protezione(QWidget& finestra, Dialoghi& dialoghi, std::function<QString()> nota);

    /// Runs `fai`, the action whose menu text is `azione`; its failure is reported.
    void operator()(const QString& azione, const std::function<void()>& fai) const;

private:
    QWidget& finestra_;
    Dialoghi& dialoghi_;
    std::function<QString()> nota_;
};

} // namespace teliera::demo
