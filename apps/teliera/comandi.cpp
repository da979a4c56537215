#include "comandi_nodux.h"
#include "comandi_nota.h"
#include "comandi_wif.h"
#include "comando.h"
#ifdef TELIERA_QT
#include "comandi_disegno.h"
#include "comandi_stampa.h"
#endif

namespace teliera::app {

std::string& Avvisi() {
    static std::string avvisi;
    return avvisi;
}

std::span<const Comando> Comandi() {
    static constexpr Comando tabella[] = {
        {"nodux", "[FILE]", "la notazione NODUX della nota", EseguiNodux},
        {"sviluppo", "[FILE]", "lo sviluppo della nota, un colore per filo", EseguiSviluppo},
        {"xml", "[FILE]", "la nota riscritta in XML", EseguiXML},
        {"leggi-nodux", "[FILE]", "la notazione NODUX in FILE letta come nota, in XML",
         EseguiLeggiNodux},
        {"totali", "[FILE]", "i fili di ogni colore e il totale, separati da un tab", EseguiTotali},
        {"comprimi", "[FILE] [--xml]",
         "lo sviluppo in FILE compresso in una nota, in NODUX o con --xml in XML", EseguiComprimi},
        {"wif-nota", "FILE.wif [--trama] [--lettere A=r,g,b,...]",
         "l'ordito (o la trama) del WIF come nota XML, i colori delle lettere "
         "sullo standard error",
         EseguiWifNota},
        {"nota-wif", "[FILE] [--trama] [--colori A=r,g,b,...] -o OUT.wif",
         "lo sviluppo della nota come ordito (o trama) di un file WIF", EseguiNotaWif},
#ifdef TELIERA_QT
        {"stampa", "[FILE] -o OUT.pdf",
         "la nota in PDF sotto l'intestazione; --articolo TESTO, --logo IMMAGINE, "
         "--anteprima OUT.png",
         EseguiStampa},
        {"disegna", "[FILE] -o OUT.png", "il diagramma della nota in un'immagine PNG",
         EseguiDisegna},
#endif
    };
    return tabella;
}

} // namespace teliera::app
