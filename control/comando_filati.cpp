/*
 * Swaps a note's yarn table and article together between the values read at construction and the
 * new ones, then redraws.
 */
#include "comando_filati.h"

#include <teliera/gruppo.h>

namespace teliera {

ComandoFilati::ComandoFilati(GruppoPtr nota, FilatiNota dopo, const QString& azione,
                             std::function<void()> disegna)
    : QUndoCommand(azione), nota_(std::move(nota)), prima_{nota_->Filati(), nota_->Articolo()},
      dopo_(std::move(dopo)), disegna_(std::move(disegna)) {}

// QUndoStack::push calls this as well, so pushing the step first applies it.
void ComandoFilati::redo() {
    Metti(dopo_);
}

void ComandoFilati::undo() {
    Metti(prima_);
}

void ComandoFilati::Metti(const FilatiNota& f) {
    // Both tables passed VerificaFilati when the step was made.
    nota_->SetFilati(f.Filati);
    nota_->SetArticolo(f.Articolo);
    disegna_();
}

} // namespace teliera
