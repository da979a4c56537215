// The warping plan's floor sheet, printed by the drawing program.

#include "comandi_orditura.h"
#include "ingresso.h"
#include "senza_schermo.h"
#include "uscita_file.h"

#include <teliera/print.h>

#include <QGuiApplication>

namespace teliera::app {

void StampaOrdituraPdf(Argomenti, const OpzioniOrditura& o, std::string& uscita) {
    const GruppoPtr nota = LeggiNotaDa(o.file);
    PianoOrditura piano;
    try {
        piano = CalcolaPianoOrditura(*nota, o.dati);
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(o.file.empty() ? "-" : o.file[0]) + ": " + e.what());
    }
    const auto applicazione = ApplicazioneSenzaSchermo(false);
    ScriviUscita(*o.uscita, uscita, [&](QIODevice& d) {
        PrinterSurface s(d);
        s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        StampaIntestazione(s, 0, o.articolo, QImage());
        StampaPianoOrditura(s, 0, o.articolo, QImage(), *nota, piano, o.colori);
        s.Fine();
    });
}

} // namespace teliera::app
