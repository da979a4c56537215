#pragma once

#include <teliera/tipi.h>

#include <QString>

#include <cstdint>

namespace teliera {

/// Where the view on the diagram stands: the values of the scroll bars.
struct PosizioneBarre {
    /// The horizontal bar's, in pixels.
    int Orizzontale = 0;
    /// The vertical bar's, in rows.
    int Verticale = 0;
};

/// The operations by which the control's pieces ask for one another's work, each named after what
/// it asks; the wiring hands each one to the piece that does it.
class Operazioni {
public:
    virtual ~Operazioni() = default;

    /// Full redraw of GruppoNota.
    virtual void Disegna() = 0;
    /// Clears the canvas and draws the grid over all of it.
    virtual void DisegnaGriglia() = 0;
    /// Makes row `indice` current.
    virtual void Seleziona(int32_t indice) = 0;
    /// Opens the thread edit panel on the current thread.
    virtual void MostraPannelloFilo() = 0;
    /// Adds a new empty thread after the current one, redrawing if asked.
    virtual void InserisciDopo(bool ridisegna) = 0;
    /// Hides the thread edit panel.
    virtual void NascondiPannelloFilo() = 0;
    /// Removes the current thread from the group its row was drawn in; nothing when no thread
    /// is current. Redraws when `ridisegna`.
    virtual void EliminaSelezionato(bool ridisegna) = 0;
    /// Fits the scroll ranges and the canvas width to the diagram.
    virtual void AggiornaScrollbar() = 0;
    /// Scrolls row `indice` into view, the least it takes; errors of the scroll bar reach the
    /// caller.
    virtual void MostraRiga(int32_t indice) = 0;
    /// Where the scroll bars stand.
    virtual PosizioneBarre Barre() const = 0;
    /// Puts the scroll bars back at `posizione`; a bar without a range keeps its value.
    virtual void RiportaBarre(const PosizioneBarre& posizione) = 0;
    /// Whether the thread edit panel is shown.
    virtual bool PannelloFiloAperto() const = 0;
    /// What Enter does in the thread panel: saves the entry typed, then makes the next thread
    /// current or, at the last one, adds an empty thread after it.
    virtual void ConfermaPannelloFilo() = 0;
    /// Tells the host that the diagram was redrawn.
    virtual void SegnalaUpdate() = 0;
    /// Makes a group of the rows from `rigaDa` to `rigaA`, in either order.
    virtual void Raggruppa(int32_t rigaDa, int32_t rigaA) = 0;
    /// Opens the group panel on the group with ID `idGruppo`.
    virtual void MostraPannelloGruppo(int32_t idGruppo) = 0;
    /// Hides the group panel.
    virtual void NascondiPannelloGruppo() = 0;
    /// Whether the group panel is shown.
    virtual bool PannelloGruppoAperto() const = 0;
    /// Moves the group panel `passo` places in the order of the groups (-1 back, 1 on), wrapping.
    virtual void PassoGruppo(int passo) = 0;
    /// What Enter does in the group panel: saves the group and moves on to the thread after it.
    virtual void ConfermaPannelloGruppo() = 0;
    /// The group the open group panel shows; null when the panel is hidden or its group is gone.
    virtual GruppoPtr GruppoAperto() const = 0;
    /// Opens an undo step; the steps opened inside it join it. See AzioneAnnullabile.
    virtual void IniziaPasso() {}
    /// Names the open step, unless a name came first.
    virtual void NominaPasso(const QString& /*nome*/) {}
    /// Closes the step opened last; the outermost one is kept when it changed the note.
    virtual void TerminaPasso() {}
    /// Copies the open group, or else the current thread, to the clipboard; false when there is
    /// neither.
    virtual bool Copia() { return false; }
    /// The current row may have changed: the host is told when it did.
    virtual void RigaCambiata() {}

protected:
    Operazioni() = default;
    Operazioni(const Operazioni&) = default;
    Operazioni& operator=(const Operazioni&) = default;
};

/// One user action as one undo step: whatever the scope changes in the note, named by the first
/// name given inside it (here or by a piece it calls).
class AzioneAnnullabile {
public:
    explicit AzioneAnnullabile(Operazioni& op, const QString& nome = {}) : op_(op) {
        op_.IniziaPasso();
        if (!nome.isEmpty())
            op_.NominaPasso(nome);
    }
    ~AzioneAnnullabile() { op_.TerminaPasso(); }
    AzioneAnnullabile(const AzioneAnnullabile&) = delete;
    AzioneAnnullabile& operator=(const AzioneAnnullabile&) = delete;

private:
    Operazioni& op_;
};

} // namespace teliera
