#pragma once

#include "modifica.h"
#include "operazioni.h"

#include <teliera/tipi.h>

#include <QString>

#include <cstdint>
#include <memory>

class QObject;
class QUndoStack;

namespace teliera {

class RegistroPasso;
struct Stato;

/// The control's undo stack: each user action is one step that holds what it changed in the
/// note, with the current row and the scroll position before and after it. Going back or forth
/// puts the very objects back in their places and redraws the note once.
class Annullamento {
public:
    /// The stack as a child of `padre`.
    Annullamento(Stato& stato, Operazioni& operazioni, QObject* padre);
    ~Annullamento();
    Annullamento(const Annullamento&) = delete;
    Annullamento& operator=(const Annullamento&) = delete;

    /// Qt's stack of the steps.
    QUndoStack& Pila() const { return *pila_; }

    /// Opens a step: the outermost one starts keeping what the action touches.
    void Inizia();
    /// Names the open step, unless it has a name already.
    void Nomina(const QString& nome);
    /// Closes the step opened last; the outermost one goes on the stack when the note changed.
    void Termina() noexcept;
    /// Whether a step is open.
    bool Aperto() const { return livello_ > 0; }

    /// Empties the stack, and drops the step open, if any: the note is a new one.
    void Svuota();

    /// Shows `nota` (a new empty group when null) in place of the note, as one step `azione`.
    void SostituisciNota(GruppoPtr nota, const QString& azione);

    /// Undoes the last step; nothing while a step is open or when there is none.
    void Annulla();
    /// Redoes the step last undone; nothing while a step is open or when there is none.
    void Ripeti();

private:
    class Comando;

    // Where the view stood: the current row and the bars' values.
    struct Posto {
        int32_t Riga = 0;
        PosizioneBarre Barre;
    };

    Posto Qui() const;
    void ChiudiPannelli();
    void Ripristina(const Modifica& modifica, bool indietro, const Posto& posto);

    Stato& s_;
    Operazioni& op_;
    QUndoStack* pila_;
    int livello_ = 0;
    QString nome_;
    std::unique_ptr<RegistroPasso> registro_;
    Posto prima_;
};

} // namespace teliera
