/*
 * Holds the control's parts as members of one object and routes the calls they make on each other.
 * A part calls Operazioni, and each override with a body here passes its arguments unchanged to a
 * single member, so the caller need not know which part does the work. C++ builds these members in
 * the order they are declared and destroys them in reverse, whatever order an initialiser list
 * gives, so moving a declaration can leave a part using another that does not exist yet.
 */
#pragma once

#include "annulla.h"
#include "appunti.h"
#include "aspetto.h"
#include "disegno.h"
#include "eventi.h"
#include "operazioni.h"
#include "pannello_filo.h"
#include "pannello_gruppo.h"
#include "raggruppamento.h"
#include "scorrimento.h"
#include "selezione.h"
#include "stato.h"
#include "tastiera.h"
#include "testo_in_sospeso.h"

#include <teliera/ambiente.h>
#include <teliera/il_draw.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/message_box.h>
#include <teliera/pct_draw.h>

#include <memory>

namespace teliera {

class Teliera;

/// What the control is made of: its state, its constituent controls and the pieces that work
/// on them, wired to one another through the operations they name.
class TelieraPrivata final : public Operazioni {
public:
    TelieraPrivata(Teliera& q, std::shared_ptr<Ambiente> ambiente);

    void Disegna() override;
    void DisegnaGriglia() override { disegno.DisegnaGriglia(); }
    void Seleziona(int32_t indice) override { selezione.Seleziona(indice); }
    void MostraPannelloFilo() override;
    void InserisciDopo(bool ridisegna) override { pannelloFilo.InserisciDopo(ridisegna); }
    void NascondiPannelloFilo() override { pannelloFilo.Nascondi(); }
    void EliminaSelezionato(bool ridisegna) override { pannelloFilo.EliminaSelezionato(ridisegna); }
    void AggiornaScrollbar() override { scorrimento.AggiornaScrollbar(); }
    void MostraRiga(int32_t indice) override { scorrimento.MostraRiga(indice); }
    PosizioneBarre Barre() const override;
    void RiportaBarre(const PosizioneBarre& posizione) override;
    bool PannelloFiloAperto() const override { return pannelloFilo.Aperto(); }
    void ConfermaPannelloFilo() override { pannelloFilo.Conferma(); }
    void SegnalaUpdate() override;
    void Raggruppa(int32_t rigaDa, int32_t rigaA) override;
    void MostraPannelloGruppo(int32_t idGruppo) override {
        pannelloGruppo.MostraPannelloGruppo(idGruppo);
    }
    void NascondiPannelloGruppo() override { pannelloGruppo.Nascondi(); }
    bool PannelloGruppoAperto() const override { return pannelloGruppo.Aperto(); }
    void PassoGruppo(int passo) override { pannelloGruppo.PassoGruppo(passo); }
    void ConfermaPannelloGruppo() override { pannelloGruppo.Conferma(); }
    GruppoPtr GruppoAperto() const override { return pannelloGruppo.GruppoAperto(); }
    // The three step calls act on the same annullamento, so parts that share a step need no
    // reference to each other.
    void IniziaPasso() override { annullamento.Inizia(); }
    void NominaPasso(const QString& nome) override { annullamento.Nomina(nome); }
    void TerminaPasso() override { annullamento.Termina(); }
    bool Copia() override { return appunti.Copia(); }
    void RigaCambiata() override;

    Teliera& q;
    // Shared ownership: the environment stays alive while this object holds it, even after the
    // code that created it has let go.
    std::shared_ptr<Ambiente> ambiente;
    Stato stato;
    // A plain pointer with no initialiser: the constructor must set it, and destroying this object
    // does not delete the canvas.
    PctDraw* canvas;
    LblRipetizione etichette;
    IlDraw immagini;
    MessageBox messageBox;
    PannelloFilo pannelloFilo;
    Scorrimento scorrimento;
    Selezione selezione;
    Disegno disegno;
    Eventi* eventi;
    Raggruppamento raggruppamento;
    PannelloGruppo pannelloGruppo;
    Aspetto aspetto;
    Tastiera tastiera;
    Annullamento annullamento;
    Appunti appunti;
    // Declared after both panels because its constructor connects to their text boxes and installs
    // event filters on them; it is also destroyed before them, while the references it keeps are
    // still valid.
    TestoInSospeso sospeso;

private:
    // The current row the host was last told of.
    int32_t rigaAvvisata_ = 0;
    // The panels' text boxes with their own key handlers, for the key preview.
    std::vector<CasellaConTasti> CaselleConTasti();
};

} // namespace teliera
