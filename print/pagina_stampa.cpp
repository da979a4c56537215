// The page break that the rows of a printout and its summary share.

#include "pagina_stampa.h"
#include "registro_stampa.h"

#include <teliera/errore.h>
#include <teliera/intestazione.h>

namespace teliera {

float NuovaPaginaStampa(Printer& printer, Surface& Dest, float x0, std::string_view Articolo,
                        const QImage& Logo, float h) {
    printer.NewPage();
    SaltaStampa([&] { StampaIntestazione(Dest, x0, Articolo, Logo); });
    const float y = Dest.CurrentY();
    if (Dest.ScaleHeight() < y + h)
        throw Errore("Stampa: l'intestazione e una riga non stanno in una pagina");
    return y;
}

} // namespace teliera
