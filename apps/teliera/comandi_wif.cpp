/*
 * Converts a warp or weft colour order from WIF to a note and from a note to WIF. Both commands
 * share one option parser, told by the name of the colour option which of them it serves. Reading
 * goes from the file's text through LeggiWIF to XML; writing goes from the note through
 * ScriviWIFConSezione to a file or the output, and each leaves its remarks in the notices.
 */
#include "comandi_wif.h"

#include "ingresso.h"
#include "mappa_colori.h"
#include "valori_opzioni.h"

#include <teliera/scrittura_file.h>
#include <teliera/wif.h>

#include <charconv>
#include <optional>
#include <vector>

namespace teliera::app {

namespace {

struct Opzioni {
    std::vector<std::string_view> file;
    OrditoTramaEnum lato = OrditoTramaEnum::Ordito;
    MappaColori colori;
    std::optional<std::string> uscita;
};

// `opzioneColori` also decides on -o: with "--lettere" that option falls through to the unknown
// ones. An empty file list is left to the caller, since wif-nota refuses it while nota-wif reads
// standard input.
Opzioni LeggiOpzioni(Argomenti argomenti, std::string_view opzioneColori) {
    Opzioni o;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (a == "--trama")
            o.lato = OrditoTramaEnum::trama;
        else if (a == opzioneColori)
            o.colori = LeggiMappa(a, opzioni.Valore());
        else if (a == "-o" && opzioneColori == "--colori")
            o.uscita = std::string(opzioni.Valore());
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (o.file.size() > 1)
        throw ErroreUso("troppi argomenti: un solo FILE alla volta");
    return o;
}

// Gives the form the colour options take after '=', such as "255,0,0".
std::string Colore(const ColoreRGB& c) {
    return std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b);
}

} // namespace

void EseguiWifNota(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, "--lettere");
    if (o.file.empty())
        throw ErroreUso("manca FILE.wif");
    // Standard input has to be asked for with "-" here, as no name at all was refused above.
    const std::string testo = LeggiTesto(o.file[0]);
    NotaWIF letta;
    try {
        // The standard colours come back as the letters they stand for in a written WIF.
        letta = LeggiWIF(testo, o.lato, o.colori, true);
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(o.file[0]) + ": " + e.what());
    }
    letta.nota->ScriviXML(uscita);
    uscita += '\n';
    for (const auto& [lettera, colore] : letta.mappa)
        Avvisi() += "# " + lettera + '=' + Colore(colore) + '\n';
    // A file of other programs reads as it always has; one of ours says what came of its note.
    if (letta.forma == FormaWIF::teliera)
        Avvisi() += "# nota con i gruppi dalla sezione [TELIERA]\n";
    else if (letta.forma == FormaWIF::scartata)
        Avvisi() += "# sezione [TELIERA] non usata (" + letta.motivo +
                    "): ordine dei colori compresso con Comprimi\n";
}

void EseguiNotaWif(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, "--colori");
    if (!o.uscita)
        throw ErroreUso("manca -o OUT.wif");
    WIFScritto wif;
    // Only the conversion runs inside ConNota, so its errors carry the input's name, while a
    // failure to write the output below does not get it.
    ConNota(o.file, [&](const Gruppo& nota) { wif = ScriviWIFConSezione(nota, o.lato, o.colori); });
    // Only the text is moved out, so the reason tested further down is still intact. With a real
    // file name `uscita` stays as it was.
    if (*o.uscita == "-")
        uscita = std::move(wif.testo);
    else
        ScriviFile(*o.uscita, wif.testo);
    // Read back, the file gives the colour order alone: whoever keeps it must know.
    if (!wif.senzaSezione.empty())
        Avvisi() += "# sezione [TELIERA] non scritta (" + wif.senzaSezione +
                    "): il file tiene solo l'ordine dei colori\n";
}

} // namespace teliera::app
