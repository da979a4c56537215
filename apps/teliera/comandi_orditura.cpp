/*
 * Reads the options of a warping plan, checks that they agree with each other, and writes the plan
 * as a PDF, as CSV or as plain text. With an output file the whole work is handed to
 * StampaOrdituraPdf. Otherwise the plan is computed from the note and its text is appended to the
 * output.
 */
#include "comandi_orditura.h"

#include "ingresso.h"
#include "mappa_colori.h"
#include "valori_opzioni.h"

#include <teliera/errore.h>
#include <teliera/testo_orditura.h>

#include <limits>

namespace teliera::app {

namespace {

// Upper bound for the whole-number options: no limit but that of uint64_t.
constexpr uint64_t Tanti = std::numeric_limits<uint64_t>::max();

// Conflicts are checked after the loop, once all options are read, so their order does not matter:
// "--subbi 4 --diretta" passes just as "--diretta --subbi 4" does.
OpzioniOrditura LeggiOpzioni(Argomenti argomenti) {
    OpzioniOrditura o;
    // These record that the option was given, whatever its value; --colori counts even if its map
    // were empty.
    bool cantra = false, colori = false;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (a == "--cantra") {
            o.dati.Cantra = LeggiIntero(a, opzioni.Valore(), 1, Tanti);
            cantra = true;
        } else if (a == "--fili")
            o.dati.Fili = LeggiIntero(a, opzioni.Valore(), 1, Tanti);
        else if (a == "--subbi")
            o.dati.Subbi = LeggiIntero(a, opzioni.Valore(), 1, Tanti);
        else if (a == "--lunghezza")
            o.dati.Lunghezza = LeggiDecimale(a, opzioni.Valore());
        else if (a == "--sfrido")
            o.dati.Sfrido = LeggiDecimale(a, opzioni.Valore()) / 100;
        else if (a == "--riduzione")
            o.dati.Riduzione = LeggiDecimale(a, opzioni.Valore());
        else if (a == "--altezza")
            o.dati.Altezza = LeggiDecimale(a, opzioni.Valore());
        else if (a == "--diretta")
            o.dati.Diretta = true;
        else if (a == "--csv")
            o.csv = true;
        else if (a == "-o")
            o.uscita = std::string(opzioni.Valore());
        else if (a == "--articolo")
            o.articolo = std::string(opzioni.Valore());
        else if (a == "--colori") {
            o.colori = LeggiMappa(a, opzioni.Valore());
            colori = true;
        } else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (!cantra)
        throw ErroreUso("manca --cantra C, le rocche che la cantra tiene");
    if (o.dati.Riduzione && o.dati.Altezza)
        throw ErroreUso("--riduzione e --altezza: se ne da' una sola");
    // A number of beams has a meaning only in a direct plan, so it is refused rather than ignored.
    if (o.dati.Subbi && !o.dati.Diretta)
        throw ErroreUso("--subbi vale solo con --diretta");
    if (o.csv && o.uscita)
        throw ErroreUso("--csv e -o: se ne da' uno solo");
    // Plain text and CSV use neither the title nor the colours.
    if (!o.uscita && (colori || !o.articolo.empty()))
        throw ErroreUso("--articolo e --colori valgono solo con -o PIANO.pdf");
    return o;
}

} // namespace

void EseguiOrditura(Argomenti argomenti, std::string& uscita) {
    const OpzioniOrditura o = LeggiOpzioni(argomenti);
    // --csv cannot be set here, as LeggiOpzioni refuses it together with -o.
    if (o.uscita)
        return StampaOrdituraPdf(argomenti, o, uscita);
    PianoOrditura p;
    // The plan is assigned to a variable outside the callback, so the text below is written
    // without the note.
    ConNota(o.file, [&](const Gruppo& nota) { p = CalcolaPianoOrditura(nota, o.dati); });
    if (o.csv) {
        uscita += CsvOrditura(p);
        return;
    }
    for (const auto& [nome, valore] : IngressiOrditura(p))
        uscita += nome + ": " + valore + '\n';
    // An empty line goes before each section, which also parts the first one from the "name:
    // value" lines above.
    for (const SezioneOrditura& s : p.Sezioni) {
        uscita += '\n';
        for (const std::string& riga : DescriviSezione(p, s))
            uscita += riga + '\n';
    }
}

} // namespace teliera::app
