// The control's printing members: the note it shows, handed to the printout.

#include "teliera_p.h"

#include <teliera/intestazione.h>
#include <teliera/stampa.h>
#include <teliera/teliera.h>

namespace teliera {

void Teliera::Stampa(Surface& Dest, const QString& Articolo, const QImage& Logo,
                     GruppoPtr GruppoBase) const {
    OpzioniStampa opzioni;
    opzioni.PreRipetizione = d_->stato.PreRipetizione.toStdString();
    for (const auto& [lettera, c] : d_->stato.Colori)
        opzioni.Colori[lettera] =
            ColoreRGB{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                      static_cast<uint8_t>(c.blue())};
    teliera::Stampa(Dest, Articolo.toStdString(), Logo,
                    GruppoBase ? GruppoBase : d_->stato.GruppoNota, opzioni);
}

void Teliera::StampaIntestazione(Surface& Dest, float x, const QString& Articolo,
                                 const QImage& Logo) const {
    teliera::StampaIntestazione(Dest, x, Articolo.toStdString(), Logo);
}

} // namespace teliera
