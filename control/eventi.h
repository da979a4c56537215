#pragma once

#include <QObject>

#include <exception>

class QMouseEvent;
class QWidget;

namespace teliera {

class PctDraw;
class Scorrimento;
class Selezione;

/// Logs, through Qt's logging, an error that the event handler `nome` let through.
void LogErrore(const char* nome, const char* messaggio) noexcept;

/// Runs the event handler `gestore` named `nome`; an error it lets through is logged instead of
/// reaching Qt's event loop, which would end the program.
template <typename F> void Protetto(const char* nome, F&& gestore) noexcept {
    try {
        gestore();
    } catch (const std::exception& e) {
        LogErrore(nome, e.what());
    } catch (...) {
        LogErrore(nome, "errore sconosciuto");
    }
}

/// Hands the canvas's mouse events and the control's resize to their handlers, and the wheel
/// over the canvas to the scroll bars, each run as
/// often and in the order the handlers expect. A Qt double click comes as press, release,
/// double click, release: the double click runs PctDraw_DblClick alone, in place of a second
/// press.
class Eventi : public QObject {
public:
    /// Watches `canvas` and `controllo` for the pieces `selezione` and `scorrimento`.
    Eventi(QWidget& controllo, PctDraw& canvas, Selezione& selezione, Scorrimento& scorrimento);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool SuUnFiglio(const QMouseEvent* m) const;

    QWidget& controllo_;
    PctDraw& canvas_;
    Selezione& selezione_;
    Scorrimento& scorrimento_;
};

} // namespace teliera
