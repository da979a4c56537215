/*
 * Holds the table of commands and two process-wide values, the warning text and the exit code.
 * Both accessors hand out a reference to a function-local static, so callers in different commands
 * read and change the same object. The table ties a command's name to its argument synopsis, its
 * description and the function that runs it. The entries that draw or print with Qt are present
 * only when TELIERA_QT is defined, under the same condition as their headers.
 */
#include "comandi_filati.h"
#include "comandi_nodux.h"
#include "comandi_nota.h"
#include "comandi_orditura.h"
#include "comandi_tartan.h"
#include "comandi_valida.h"
#include "comandi_wif.h"
#include "comando.h"
#ifdef TELIERA_QT
#include "comandi_disegno.h"
#include "comandi_stampa.h"
#include "comandi_tessuto.h"
#endif

namespace teliera::app {

// Empty at the first call and kept until the program ends. Commands add to it with += and end each
// warning with a newline; a plain assignment would drop the warnings gathered before.
std::string& Avvisi() {
    static std::string avvisi;
    return avvisi;
}

// Starts at 0 and keeps the last value assigned through the reference; nothing here sets it back
// to 0 between two commands run in one process.
int& Esito() {
    static int esito = 0;
    return esito;
}

// The span views a static array, so it stays valid after the return, and its length follows the
// entries: a new command needs only its row.
std::span<const Comando> Comandi() {
    static constexpr Comando tabella[] = {
        {"nodux", "[FILE]", "la notazione NODUX della nota", EseguiNodux},
        {"sviluppo", "[FILE]", "lo sviluppo della nota, un colore per filo", EseguiSviluppo},
        {"xml", "[FILE]", "la nota riscritta in XML", EseguiXML},
        {"valida", "[FILE]",
         "gli elementi e gli attributi che la lettura salta, con riga e colonna; "
         "esce con 1 se ce n'e'",
         EseguiValida},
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
        {"tartan-nota", "TESTO|FILE [--pivot intero|mezzo] [--trama] [--lettere LG=H,...]",
         "il threadcount di un tartan come nota XML, la lettera di ogni codice "
         "sullo standard error",
         EseguiTartanNota},
        {"nota-tartan", "[FILE]", "lo sviluppo della nota come threadcount di un tartan",
         EseguiNotaTartan},
        {"filati", "[FILE] --lunghezza M [--fili N] [--sfrido PCT] [--titolo A=30Nm,...] [--csv]",
         "i fili, i metri e i grammi di filato di ogni colore per un ordito; --accorciamento PCT, "
         "--prezzo A=12.5,...",
         EseguiFilati},
        {"orditura",
         "[FILE] --cantra C [--fili N] [--lunghezza M] [--sfrido PCT] [--riduzione FILI_PER_CM | "
         "--altezza CM] [--diretta [--subbi B]] [--csv] [-o PIANO.pdf [--articolo TESTO] "
         "[--colori A=r,g,b,...]]",
         "il piano di orditura: le sezioni (o i subbi), i fili e la cantra di ognuna",
         EseguiOrditura},
#ifdef TELIERA_QT
        {"stampa", "[FILE] -o OUT.pdf",
         "la nota in PDF sotto l'intestazione; --articolo TESTO, --logo IMMAGINE, "
         "--anteprima OUT.png, --colori A=r,g,b,..., --riepilogo (con --lunghezza M, --fili N, "
         "--sfrido PCT, --titolo A=30Nm,... anche il filato)",
         EseguiStampa},
        {"disegna", "[FILE] [--colori A=r,g,b,...] -o OUT.png",
         "il diagramma della nota in un'immagine PNG; con --colori il campione del filato "
         "di ogni riga",
         EseguiDisegna},
        {"tessuto", "ORDITO -o OUT.png",
         "il tessuto di ordito e trama in PNG; --trama TRAMA, --armatura NOME, "
         "--colori A=r,g,b,..., --scala PX, --fili W, --trame H",
         EseguiTessuto},
#endif
    };
    return tabella;
}

} // namespace teliera::app
