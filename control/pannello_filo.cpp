#include "pannello_filo.h"

#include "operazioni.h"
#include "stato.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/pct_draw.h>

#include <QWidget>

namespace teliera {

PannelloFilo::PannelloFilo(Stato& stato, PctDraw& canvas, Operazioni& operazioni)
    : s_(stato), pctEdit_(new QWidget(&canvas)), op_(operazioni) {
    pctEdit_->setObjectName(QStringLiteral("PctEdit"));
    pctEdit_->hide();
}

void PannelloFilo::MostraPannelloFilo() {
    if (!s_.RigaValida(s_.IndiceSelezionato))
        return;
    // One pixel left of and above the point where the row's label is printed.
    pctEdit_->move(Stato::BordoRaggruppa + Stato::Margine - 1,
                   s_.TopRiga(s_.IndiceSelezionato) - 1);
    pctEdit_->show();
}

void PannelloFilo::Nascondi() {
    pctEdit_->hide();
}

void PannelloFilo::InserisciDopo(bool ridisegna) {
    if (s_.RigaValida(s_.IndiceSelezionato)) {
        const VoceFilo& e = s_.TabellaFili.at(static_cast<std::size_t>(s_.IndiceSelezionato));
        // The row's group, checked to still hold the thread where it was drawn.
        const Elemento qui = e.Padre ? e.Padre->Item(e.Posizione) : Elemento{};
        const FiloPtr* f = std::get_if<FiloPtr>(&qui);
        if (f && *f == e.Filo && e.Padre->AggiungiNuovoFilo(0, {}, {}, std::nullopt, e.Posizione))
            ++s_.IndiceSelezionato;
    } else if (s_.GruppoNota->AggiungiNuovoFilo(0, {}, {})) {
        s_.IndiceSelezionato = s_.IndiceSelezionato < 1 ? 1 : s_.ConteggioFili + 1;
    }
    if (ridisegna)
        op_.Disegna();
}

} // namespace teliera
