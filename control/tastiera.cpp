#include "tastiera.h"

#include "codici_tasti.h"
#include "operazioni.h"
#include "protetto.h"
#include "stato.h"

#include <teliera/filo.h>
#include <teliera/pct_draw.h>

#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace teliera {

namespace {

// Key state of the handlers: 1 Shift, 2 Ctrl, 4 Alt.
int16_t Maiuscole(Qt::KeyboardModifiers m) {
    return static_cast<int16_t>((m & Qt::ShiftModifier ? 1 : 0) |
                                (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

// The character a key types: its text, or for Enter and Escape their own character even where
// the platform gives the key no text.
int16_t Carattere(const QKeyEvent& tasto) {
    const QString testo = tasto.text();
    if (testo.size() == 1 && testo[0].unicode() < 0x8000)
        return static_cast<int16_t>(testo[0].unicode());
    if (testo.isEmpty() && tasto.key() == Qt::Key_Escape)
        return tasti::Esc;
    if (testo.isEmpty() && (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter))
        return tasti::Invio;
    return 0;
}

// The code of the key table for Qt's `key`; 0 for a key the control does not handle.
int16_t CodiceTasto(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return tasti::Invio;
    case Qt::Key_Escape:
        return tasti::Esc;
    case Qt::Key_PageUp:
        return tasti::PagSu;
    case Qt::Key_PageDown:
        return tasti::PagGiu;
    case Qt::Key_End:
        return tasti::Fine;
    case Qt::Key_Home:
        return tasti::Inizio;
    case Qt::Key_Up:
        return tasti::Su;
    case Qt::Key_Down:
        return tasti::Giu;
    case Qt::Key_Delete:
        return tasti::Canc;
    default:
        return 0;
    }
}

} // namespace

Tastiera::Tastiera(QWidget& controllo, Stato& stato, PctDraw& canvas,
                   std::vector<CasellaConTasti> caselle, Operazioni& operazioni)
    : s_(stato), canvas_(canvas), caselle_(std::move(caselle)), op_(operazioni) {
    Osserva(&controllo);
}

void Tastiera::Osserva(QObject* oggetto) {
    if (!oggetto || !oggetto->isWidgetType())
        return;
    oggetto->installEventFilter(this);
    for (QWidget* figlio : oggetto->findChildren<QWidget*>())
        figlio->installEventFilter(this);
}

bool Tastiera::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        // Toolbars and line edits make some of their widgets late: each is watched as it comes.
        Osserva(static_cast<QChildEvent*>(evento)->child());
        return false;
    case QEvent::KeyPress:
        return Tasto(oggetto, evento);
    case QEvent::ShortcutOverride:
        inViaggio_ = nullptr;
        prossimo_ = nullptr;
        return AnnullaDellOspite(oggetto, *static_cast<QKeyEvent*>(evento));
    case QEvent::KeyRelease:
        // A new key is on its way: the next press is a first look, wherever it lands.
        inViaggio_ = nullptr;
        prossimo_ = nullptr;
        return false;
    default:
        return false;
    }
}

bool Tastiera::AnnullaDellOspite(QObject* oggetto, const QKeyEvent& tasto) const {
    const bool annulla = tasto.matches(QKeySequence::Undo);
    const bool ripeti = tasto.matches(QKeySequence::Redo);
    if (!annulla && !ripeti)
        return false;
    const auto casella =
        std::find_if(caselle_.begin(), caselle_.end(),
                     [&](const CasellaConTasti& c) { return c.Casella == oggetto; });
    const auto* testo = qobject_cast<const QLineEdit*>(oggetto);
    if (casella == caselle_.end() || !testo)
        return false;
    // A panel's box keeps the keys while it has typing of its own to undo or redo; past that
    // they are the host's, whose undo works on the note.
    return annulla ? !testo->isUndoAvailable() : !testo->isRedoAvailable();
}

bool Tastiera::Tasto(QObject* oggetto, QEvent* evento) {
    const auto* widget = qobject_cast<QWidget*>(oggetto);
    if (evento == inViaggio_ && oggetto == prossimo_) {
        // Left alone by the widget below, the key goes on to this one's parent: seen already.
        prossimo_ = widget ? widget->parentWidget() : nullptr;
        return false;
    }
    inViaggio_ = evento;
    prossimo_ = widget ? widget->parentWidget() : nullptr;

    const auto& tasto = *static_cast<QKeyEvent*>(evento);
    const int16_t Shift = Maiuscole(tasto.modifiers());
    bool usato = false;
    int16_t KeyCode = CodiceTasto(tasto.key());
    if (KeyCode != 0) {
        Protetto("Teliera_KeyDown", [&] { Teliera_KeyDown(KeyCode, Shift); });
        // Then the key down of the panel's text box that got the key, after the preview.
        for (const CasellaConTasti& c : caselle_)
            if (KeyCode != 0 && oggetto == c.Casella)
                Protetto(c.Nome, [&] { c.KeyDown(KeyCode, Shift); });
        usato = KeyCode == 0;
    }
    int16_t KeyAscii = Carattere(tasto);
    if (KeyAscii != 0) {
        Teliera_KeyPress(KeyAscii);
        usato = usato || KeyAscii == 0;
    }
    return usato;
}

void Tastiera::Teliera_KeyDown(int16_t& KeyCode, int16_t Shift) {
    const bool gruppo = op_.PannelloGruppoAperto();
    const bool filo = op_.PannelloFiloAperto();
    const int32_t indice = s_.IndiceSelezionato;
    const int32_t conteggio = s_.ConteggioFili;
    switch (KeyCode) {
    case tasti::Su:
        if (gruppo)
            op_.PassoGruppo(-1);
        else if (indice > 1)
            op_.Seleziona(indice - 1);
        break;
    case tasti::Giu:
        if (gruppo)
            op_.PassoGruppo(1);
        else if (indice < conteggio)
            op_.Seleziona(indice + 1);
        break;
    case tasti::Inizio:
        if (!gruppo && !filo && conteggio > 0)
            op_.Seleziona(1);
        break;
    case tasti::Fine:
        if (!gruppo && !filo && conteggio > 0)
            op_.Seleziona(conteggio);
        break;
    case tasti::PagSu:
        if (!gruppo)
            op_.Seleziona(std::max(indice - 5, 1));
        break;
    case tasti::PagGiu:
        if (!gruppo)
            op_.Seleziona(std::min(indice + 5, conteggio));
        break;
    case tasti::Invio:
        KeyCode = 0;
        if (gruppo)
            op_.ConfermaPannelloGruppo();
        else if (filo)
            op_.ConfermaPannelloFilo();
        else
            op_.MostraPannelloFilo();
        break;
    case tasti::Esc:
        if (filo) {
            // A new, unfilled entry alone in the note keeps its panel: there is nothing else to
            // edit.
            const bool nuova = conteggio == 1 && s_.TabellaFili.size() > 1 &&
                               s_.TabellaFili[1].Filo &&
                               s_.TabellaFili[1].Filo->Etichetta().empty();
            if (!nuova)
                op_.NascondiPannelloFilo();
        } else if (gruppo) {
            op_.NascondiPannelloGruppo();
        }
        canvas_.update();
        break;
    case tasti::Canc:
        if (!gruppo && !filo) {
            // Shift+Delete is Cut on this platform: the same deletion, the thread copied first.
            if (Shift & 1)
                op_.Copia();
            const AzioneAnnullabile passo(op_);
            op_.EliminaSelezionato(true);
        }
        break;
    default:
        break;
    }
}

void Tastiera::Teliera_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == tasti::Invio || KeyAscii == tasti::Esc)
        KeyAscii = 0;
}

} // namespace teliera
