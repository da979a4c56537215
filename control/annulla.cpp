/*
 * Turns edits of the note into steps on a Qt undo stack. Inizia and Termina nest through a level
 * counter: the outermost Inizia saves the view and starts a recorder, and the matching Termina
 * makes the recorder's result a command. Undo and redo both end in Ripristina, which swaps the
 * note's root, redraws and puts the view back.
 */
#include "annulla.h"

#include "operazioni.h"
#include "protetto.h"
#include "registro_passo.h"
#include "stato.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace teliera {

/// One step on the stack: its changes and where the view stood on either side of it. Pushed
/// after the edit is done, it skips the redo that the push itself calls.
class Annullamento::Comando final : public QUndoCommand {
public:
    Comando(Annullamento& a, const QString& nome, Modifica modifica, Posto prima, Posto dopo)
        : QUndoCommand(nome), a_(a), modifica_(std::move(modifica)), prima_(prima), dopo_(dopo) {}

    void undo() override {
        Protetto("Annulla", [&] { a_.Ripristina(modifica_, true, prima_); });
    }
    void redo() override {
        if (fatto_) {
            fatto_ = false;
            return;
        }
        Protetto("Ripeti", [&] { a_.Ripristina(modifica_, false, dopo_); });
    }

private:
    Annullamento& a_;
    Modifica modifica_;
    Posto prima_;
    Posto dopo_;
    bool fatto_ = true;
};

Annullamento::Annullamento(Stato& stato, Operazioni& operazioni, QObject* padre)
    : s_(stato), op_(operazioni), pila_(new QUndoStack(padre)) {
    pila_->setObjectName(QStringLiteral("PilaAnnulla"));
}

// Defined here, where RegistroPasso is a complete type, as the unique_ptr to it needs for
// deletion.
Annullamento::~Annullamento() = default;

Annullamento::Posto Annullamento::Qui() const {
    return Posto{s_.IndiceSelezionato, op_.Barre()};
}

void Annullamento::ChiudiPannelli() {
    op_.NascondiPannelloFilo();
    op_.NascondiPannelloGruppo();
}

void Annullamento::Inizia() {
    if (livello_++ > 0)
        return;
    nome_.clear();
    prima_ = Qui();
    registro_ = std::make_unique<RegistroPasso>(s_.GruppoNota);
}

void Annullamento::Nomina(const QString& nome) {
    if (livello_ > 0 && nome_.isEmpty())
        nome_ = nome;
}

void Annullamento::Termina() noexcept {
    if (livello_ == 0 || --livello_ > 0)
        return;
    std::unique_ptr<RegistroPasso> registro = std::move(registro_);
    // Svuota drops the recorder but leaves the level alone, so a step open at that moment still
    // closes in balance and pushes nothing.
    if (!registro)
        return;
    Protetto("Annullamento", [&] {
        Modifica modifica(registro->Concludi(), s_.GruppoNota);
        registro.reset();
        if (modifica.Vuota())
            return;
        const QString nome =
            nome_.isEmpty() ? QCoreApplication::translate("Teliera", "Modifica") : nome_;
        // Qui() is read now, after the edit, while prima_ dates from the outermost Inizia. The
        // stack takes ownership of the command.
        pila_->push(new Comando(*this, nome, std::move(modifica), prima_, Qui()));
    });
}

void Annullamento::Svuota() {
    registro_.reset();
    pila_->clear();
}

void Annullamento::SostituisciNota(GruppoPtr nota, const QString& azione) {
    // The step opens before the root is replaced: the recorder must start from the old note, and
    // Termina pairs its result with the new one.
    const AzioneAnnullabile passo(op_, azione);
    ChiudiPannelli();
    s_.GruppoNota = nota ? std::move(nota) : Gruppo::Nuovo();
    // Row 1 for a note with entries, row 0 for an empty one: min(1, 12) is 1, min(1, 0) is 0.
    s_.IndiceSelezionato =
        static_cast<int32_t>(std::min<std::size_t>(1, s_.GruppoNota->Dimensione()));
    op_.Disegna();
}

void Annullamento::Annulla() {
    // In mid-step an undo would replace the root under the running recorder.
    if (livello_ == 0)
        pila_->undo();
}

void Annullamento::Ripeti() {
    if (livello_ == 0)
        pila_->redo();
}

void Annullamento::Ripristina(const Modifica& modifica, bool indietro, const Posto& posto) {
    ChiudiPannelli();
    // Applica returns the root to show, so a step that replaced the whole note is reversed the
    // same way as an edit inside it.
    s_.GruppoNota = modifica.Applica(indietro);
    s_.IndiceSelezionato = posto.Riga;
    op_.Disegna();
    // The redraw brought the current row into view; the bars go back where the user had them.
    op_.RiportaBarre(posto.Barre);
}

} // namespace teliera
