#pragma once

#include <cstdint>

namespace teliera {

/// The few operations by which the control's pieces call one another.
class Operazioni {
public:
    virtual ~Operazioni() = default;

    /// Full redraw of GruppoNota.
    virtual void Disegna() = 0;
    /// Makes row `indice` current.
    virtual void Seleziona(int32_t indice) = 0;
    /// Opens the thread edit panel on the current thread.
    virtual void MostraPannelloFilo() = 0;
    /// Adds a new empty thread after the current one, redrawing if asked.
    virtual void InserisciDopo(bool ridisegna) = 0;
    /// Hides the thread edit panel.
    virtual void NascondiPannelloFilo() = 0;
    /// Fits the scroll ranges and the canvas width to the diagram.
    virtual void AggiornaScrollbar() = 0;
    /// Tells the host that the diagram was redrawn.
    virtual void SegnalaUpdate() = 0;
    /// Makes a group of the rows from `rigaDa` to `rigaA`, in either order.
    virtual void Raggruppa(int32_t rigaDa, int32_t rigaA) = 0;
    /// Opens the group panel on the group with ID `idGruppo`.
    virtual void MostraPannelloGruppo(int32_t idGruppo) = 0;

protected:
    Operazioni() = default;
    Operazioni(const Operazioni&) = default;
    Operazioni& operator=(const Operazioni&) = default;
};

} // namespace teliera
