#include "testo_in_sospeso.h"

#include "pannello_filo.h"
#include "pannello_gruppo.h"

#include <QEvent>
#include <QLineEdit>

namespace teliera {

TestoInSospeso::TestoInSospeso(PannelloFilo& filo, PannelloGruppo& gruppo,
                               std::function<void(bool)> cambiato)
    : filo_(filo), gruppo_(gruppo), cambiato_(std::move(cambiato)) {
    for (QLineEdit* casella : {&filo.TxtFilo(), &gruppo.TxtRipetizione(), &gruppo.TxtDescrizione()})
        // Typing marks the box modified; a box filled again is clean.
        connect(casella, &QLineEdit::textChanged, this, [this] { Ricontrolla(); });
    // A panel shown on another item, or hidden, changes the state without a keystroke.
    filo.PctEdit().installEventFilter(this);
    gruppo.PctGruppo().installEventFilter(this);
}

bool TestoInSospeso::Presente() const {
    return (filo_.Aperto() && filo_.TxtFilo().isModified()) ||
           (gruppo_.Aperto() &&
            (gruppo_.TxtRipetizione().isModified() || gruppo_.TxtDescrizione().isModified()));
}

void TestoInSospeso::Ricontrolla() {
    const bool ora = Presente();
    if (ora == ultimo_)
        return;
    ultimo_ = ora;
    cambiato_(ora);
}

bool TestoInSospeso::eventFilter(QObject* /*oggetto*/, QEvent* evento) {
    if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)
        Ricontrolla();
    return false;
}

} // namespace teliera
