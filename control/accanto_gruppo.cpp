/*
 * Inserts an empty thread beside the open group, in that group's parent, as one undoable step,
 * then redraws and opens the thread panel on the new row.
 */
#include "accanto_gruppo.h"

#include "identita.h"
#include "operazioni.h"
#include "stato.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <QCoreApplication>

namespace teliera {

void AggiungiAccantoAlGruppo(Stato& stato, Operazioni& op, bool dopo) {
    const GruppoPtr g = op.GruppoAperto();
    const GruppoPtr padre = g ? g->Padre() : nullptr;
    const int32_t pos = padre ? Posizione(*padre, g) : 0;
    // Zero covers both no open group and a group without a parent; leaving here opens no step.
    if (pos == 0)
        return;
    const AzioneAnnullabile passo(
        op, dopo ? QCoreApplication::translate("Teliera", "Aggiungi filo dopo il gruppo")
                 : QCoreApplication::translate("Teliera", "Aggiungi filo prima del gruppo"));
    // An empty entry, as the thread panel adds them.
    const FiloPtr nuovo = Filo::Nuovo();
    nuovo->SetNumero(0);
    // Exactly one reference is set: with the group at position 3, `dopo` passes (nullopt, 3),
    // otherwise (3, nullopt).
    if (!padre->AggiungiFilo(nuovo, dopo ? std::nullopt : RiferimentoOpzionale(pos),
                             dopo ? RiferimentoOpzionale(pos) : std::nullopt))
        return;
    op.NascondiPannelloGruppo();
    op.Disegna();
    if (const int32_t riga = RigaDelFilo(stato, nuovo.get())) {
        op.Seleziona(riga);
        op.MostraPannelloFilo();
    }
}

} // namespace teliera
