#pragma once

#include "disegno.h"
#include "operazioni.h"
#include "pannello_filo.h"
#include "scorrimento.h"
#include "selezione.h"
#include "stato.h"

#include <teliera/ambiente.h>
#include <teliera/il_draw.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/pct_draw.h>

#include <memory>

namespace teliera {

class Teliera;

/// What the control is made of: its state, its constituent controls and the pieces that work
/// on them, wired to one another through the operations they name.
class TelieraPrivata final : public Operazioni {
public:
    TelieraPrivata(Teliera& q, std::shared_ptr<Ambiente> ambiente);

    void Disegna() override { disegno.Disegna(stato.GruppoNota); }
    void Seleziona(int32_t indice) override { selezione.Seleziona(indice); }
    void MostraPannelloFilo() override { pannelloFilo.MostraPannelloFilo(); }
    void InserisciDopo(bool ridisegna) override { pannelloFilo.InserisciDopo(ridisegna); }
    void AggiornaScrollbar() override { scorrimento.AggiornaScrollbar(); }
    void SegnalaUpdate() override;

    Teliera& q;
    std::shared_ptr<Ambiente> ambiente;
    Stato stato;
    PctDraw* canvas;
    LblRipetizione etichette;
    IlDraw immagini;
    PannelloFilo pannelloFilo;
    Selezione selezione;
    Scorrimento scorrimento;
    Disegno disegno;
};

} // namespace teliera
