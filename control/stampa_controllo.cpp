// The control's printing members: the note it shows, handed to the printout.

#include "teliera_p.h"

#include <teliera/filati_nota.h>
#include <teliera/intestazione.h>
#include <teliera/stampa.h>
#include <teliera/teliera.h>

namespace teliera {

namespace {

// The yarn colours of the control as the printout takes them: the note's own first.
MappaColori ColoriStampa(const Stato& s) {
    MappaColori colori;
    // Each QColor is cut down to its 8-bit red, green and blue, so alpha is dropped. The result is
    // the base map that ColoriDellaNota receives along with the note.
    for (const auto& [lettera, c] : s.Colori)
        colori[lettera] = ColoreRGB{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                    static_cast<uint8_t>(c.blue())};
    // Without a root group, the control's own colours go out as they are.
    return s.GruppoNota ? ColoriDellaNota(*s.GruppoNota, std::move(colori)) : colori;
}

} // namespace

void Teliera::Stampa(Surface& Dest, const QString& Articolo, const QImage& Logo,
                     GruppoPtr GruppoBase) const {
    OpzioniStampa opzioni;
    opzioni.PreRipetizione = d_->stato.PreRipetizione.toStdString();
    opzioni.Colori = ColoriStampa(d_->stato);
    // The qualifier is needed: a plain Stampa would find this member, which hides the free
    // function. A null GruppoBase prints the whole note shown.
    teliera::Stampa(Dest, Articolo.toStdString(), Logo,
                    GruppoBase ? GruppoBase : d_->stato.GruppoNota, opzioni);
}

void Teliera::StampaRiepilogo(Surface& Dest, const QString& Articolo, const QImage& Logo,
                              const std::optional<DatiFabbisogno>& Filati,
                              const std::optional<QLocale>& Locale) const {
    OpzioniStampa opzioni;
    opzioni.Colori = ColoriStampa(d_->stato);
    // Without Filati the option keeps its default. The root is dereferenced unchecked here,
    // relying on the constructor and SetGruppo, neither of which stores a null one.
    if (Filati)
        opzioni.Filati = FabbisognoDellaNota(*d_->stato.GruppoNota, *Filati);
    opzioni.Locale = Locale;
    teliera::StampaRiepilogo(Dest, Dest.CurrentX(), Articolo.toStdString(), Logo,
                             *d_->stato.GruppoNota, opzioni);
}

void Teliera::StampaIntestazione(Surface& Dest, float x, const QString& Articolo,
                                 const QImage& Logo) const {
    // Takes nothing from the note or the control's state.
    teliera::StampaIntestazione(Dest, x, Articolo.toStdString(), Logo);
}

} // namespace teliera
