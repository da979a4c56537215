#include "raggruppamento.h"

#include "identita.h"
#include "operazioni.h"
#include "stato.h"

#include <teliera/colori.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/shape_raggruppa.h>

#include <QCoreApplication>

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace teliera {

namespace {

QString Titolo() {
    return QCoreApplication::translate("Teliera", "Raggruppamento fili");
}

GruppoPtr ComeGruppo(const Elemento& e) {
    const GruppoPtr* g = std::get_if<GruppoPtr>(&e);
    return g ? *g : nullptr;
}

// Whether one end of the range passes: from the thread up to just below the common group,
// every group is entered at its first item (`inizio`) or left at its last.
bool EstremoValido(const std::vector<Elemento>& catena, std::size_t comune, bool inizio) {
    for (std::size_t k = 0; k + 1 < comune; ++k) {
        const Gruppo& padre = *ComeGruppo(catena[k + 1]);
        const int32_t p = Posizione(padre, catena[k]);
        if (p == 0)
            return false;
        if (inizio ? p > 1 : static_cast<std::size_t>(p) < padre.Dimensione())
            return false;
    }
    return true;
}

} // namespace

Raggruppamento::Raggruppamento(Stato& stato, ShapeRaggruppa& riquadro, Operazioni& operazioni,
                               const MessageBox& messageBox)
    : s_(stato), riquadro_(riquadro), op_(operazioni), messageBox_(messageBox) {}

std::vector<Elemento> Raggruppamento::Catena(int32_t riga) const {
    const VoceFilo& voce = s_.TabellaFili.at(static_cast<std::size_t>(riga));
    std::vector<Elemento> catena{voce.Filo};
    // The row's own group is the one it was drawn in; above it the back links lead to the root.
    std::unordered_set<const Gruppo*> visti;
    for (GruppoPtr g = voce.Padre; g && visti.insert(g.get()).second; g = g->Padre()) {
        catena.emplace_back(g);
        if (g == s_.GruppoNota)
            break;
    }
    return catena;
}

void Raggruppamento::Raggruppa(int32_t rigaDa, int32_t rigaA) {
    if (rigaDa > rigaA)
        std::swap(rigaDa, rigaA);
    if (!s_.RigaValida(rigaDa) || !s_.RigaValida(rigaA))
        return;
    const std::vector<Elemento> da = Catena(rigaDa);
    const std::vector<Elemento> a = Catena(rigaA);

    // The common group: the nearest ancestor of the first thread that the last one shares,
    // found through the groups of the last one's chain by identity, however deep the two are.
    std::unordered_map<const Gruppo*, std::size_t> gruppiA;
    for (std::size_t j = a.size(); j-- > 1;)
        gruppiA[ComeGruppo(a[j]).get()] = j;
    std::size_t cDa = 0, cA = 0;
    for (std::size_t i = 1; i < da.size() && cDa == 0; ++i)
        if (const auto trovato = gruppiA.find(ComeGruppo(da[i]).get()); trovato != gruppiA.end()) {
            cDa = i;
            cA = trovato->second;
        }
    bool valida = cDa != 0;
    GruppoPtr comune = valida ? ComeGruppo(da[cDa]) : nullptr;
    int32_t pInizio = 0, pFine = 0;
    if (valida) {
        valida = EstremoValido(da, cDa, true) && EstremoValido(a, cA, false);
        pInizio = Posizione(*comune, da[cDa - 1]);
        pFine = Posizione(*comune, a[cA - 1]);
        // A thread that stands in two places of one note can put the ends out of order.
        valida = valida && pInizio > 0 && pFine >= pInizio;
    }
    if (!valida) {
        // The band turns red while the refusal is shown.
        riquadro_.SetBorderColor(ColoreDaNumero(255));
        try {
            messageBox_(Messaggio{QCoreApplication::translate("Teliera", "Selezione non valida"),
                                  QMessageBox::Warning, Titolo()});
        } catch (...) {
            riquadro_.SetBorderColor(riquadro_.FillColor());
            throw;
        }
        riquadro_.SetBorderColor(riquadro_.FillColor());
        return;
    }
    if (pInizio == 1 && static_cast<std::size_t>(pFine) == comune->Dimensione() &&
        comune != s_.GruppoNota) {
        const QString testo = QCoreApplication::translate(
                                  "Teliera", "La selezione effettuata corrisponde ad un gruppo già "
                                             "esistente:\r\nRipetizione: %1\r\nDescrizione:%2")
                                  .arg(QString::number(comune->Ripetizione()),
                                       QString::fromStdString(comune->Descrizione()));
        messageBox_(Messaggio{testo, QMessageBox::Information, Titolo()});
        return;
    }
    GruppoPtr nuovo = Gruppo::Nuovo();
    nuovo->SetRipetizione(1);
    if (!comune->Raccogli(static_cast<std::size_t>(pInizio), static_cast<std::size_t>(pFine),
                          nuovo))
        return;
    op_.Disegna();
    // Grouping keeps the rows as they were: the range's last row stays where it was.
    op_.Seleziona(rigaA);
    op_.MostraPannelloGruppo(nuovo->ID());
}

} // namespace teliera
