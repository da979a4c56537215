#include "comandi_nota.h"
#include "comando.h"
#ifdef TELIERA_STAMPA
#include "comandi_stampa.h"
#endif
#ifdef TELIERA_DISEGNA
#include "comandi_disegno.h"
#endif

namespace teliera::app {

std::span<const Comando> Comandi() {
    static constexpr Comando tabella[] = {
        {"nodux", "[FILE]", "la notazione NODUX della nota", EseguiNodux},
        {"sviluppo", "[FILE]", "lo sviluppo della nota, un colore per filo", EseguiSviluppo},
        {"xml", "[FILE]", "la nota riscritta in XML", EseguiXML},
#ifdef TELIERA_STAMPA
        {"stampa", "[FILE] -o OUT.pdf",
         "la nota in PDF sotto l'intestazione; --articolo TESTO, --logo IMMAGINE, "
         "--anteprima OUT.png",
         EseguiStampa},
#endif
#ifdef TELIERA_DISEGNA
        {"disegna", "[FILE] -o OUT.png", "il diagramma della nota in un'immagine PNG",
         EseguiDisegna},
#endif
    };
    return tabella;
}

} // namespace teliera::app
