/*
 * Prints error texts on standard error behind a fixed prefix; a control's message is reduced to
 * its Prompt and goes the same way.
 */
#include "dialoghi_senza_utente.h"

#include <cstdio>

namespace teliera::demo {

void DialoghiSenzaUtente::Errore(QWidget* /*parent*/, const QString& testo) {
    std::fprintf(stderr, "teliera-demo: %s\n", testo.toLocal8Bit().constData());
}

void DialoghiSenzaUtente::MessaggioControllo(QWidget* parent, const Messaggio& messaggio) {
    Errore(parent, messaggio.Prompt);
}

} // namespace teliera::demo
