// The warping plan's floor sheet, printed by the drawing program.

#include "comandi_orditura.h"
#include "ingresso.h"
#include "senza_schermo.h"
#include "uscita_file.h"

#include <teliera/filati_nota.h>
#include <teliera/print.h>

#include <QGuiApplication>

namespace teliera::app {

void StampaOrdituraPdf(Argomenti, const OpzioniOrditura& o, std::string& uscita) {
    // The note stays in memory till the program ends, so it outlasts the call.
    const Gruppo* nota = nullptr;
    PianoOrditura piano;
    ConNota(o.file, [&](const Gruppo& letta) {
        piano = CalcolaPianoOrditura(letta, o.dati);
        nota = &letta;
    });
    // The note's own colours and article where the options give none.
    const MappaColori colori = ColoriConOpzioni(*nota, o.colori);
    const std::string articolo = o.articolo.empty() ? TestoArticolo(nota->Articolo()) : o.articolo;
    const auto applicazione = ApplicazioneSenzaSchermo(false);
    ScriviUscita(*o.uscita, uscita, [&](QIODevice& d) {
        PrinterSurface s(d);
        s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        StampaIntestazione(s, 0, articolo, QImage());
        StampaPianoOrditura(s, 0, articolo, QImage(), *nota, piano, colori);
        s.Fine();
    });
}

} // namespace teliera::app
