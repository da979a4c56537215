/*
 * Turns NODUX text into XML, an expansion into a compressed note, and a note into its thread
 * totals. The two converters read the whole input as text, drop a byte order mark and normalise
 * the blanks before parsing. Parse errors are then reported against the text as the user wrote it,
 * with the input's name in front.
 */
#include "comandi_nodux.h"

#include "ingresso.h"
#include "posizione_testo.h"
#include "uscita_standard.h"
#include "valori_opzioni.h"

#include <teliera/comprimi.h>
#include <teliera/lettura_nodux.h>
#include <teliera/testo.h>
#include <teliera/totali.h>

#include <optional>

namespace teliera::app {

namespace {

struct Opzioni {
    std::string_view percorso = "-";
    bool xml = false;
};

// [FILE], and --xml where the command takes it.
Opzioni LeggiOpzioni(Argomenti argomenti, bool conXml) {
    Opzioni o;
    // Kept apart from the default path, so that a second file is refused even when the first one
    // was "-".
    std::optional<std::string_view> file;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (conXml && a == "--xml")
            o.xml = true;
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else if (file)
            throw ErroreUso("troppi argomenti: un solo FILE alla volta");
        else
            file = a;
    }
    if (file)
        o.percorso = *file;
    return o;
}

bool FineRiga(char c) {
    return c == '\n' || c == '\r';
}

bool Spazio(char c) {
    return c == ' ' || c == '\t' || FineRiga(c);
}

// The characters EseguiComprimi keeps; it must stay the opposite of Spazio for error positions to
// match.
bool NonSpazio(char c) {
    return !Spazio(c);
}

} // namespace

void EseguiLeggiNodux(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, false);
    const std::string contenuto = LeggiTesto(o.percorso);
    std::string_view testo = SenzaBOM(contenuto);
    // The line end that closes the last line is no part of the notation.
    if (testo.ends_with('\n'))
        testo.remove_suffix(1);
    // After the '\n' is gone, this removes the '\r' of a "\r\n" ending; further empty lines stay
    // and become blanks.
    if (testo.ends_with('\r'))
        testo.remove_suffix(1);
    // Inner line ends and tabs separate items as blanks do; one byte for one keeps the columns.
    std::string nodux(testo);
    for (char& c : nodux)
        if (Spazio(c))
            c = ' ';
    // The XML is many times the text: it goes out in pieces, once the whole text has read.
    try {
        // The XML goes out through ScriviSuUscita, so `uscita` receives only the closing newline.
        ScriviXMLFedeleDaNODUX(nodux, ScriviSuUscita);
    } catch (const ErroreScrittura&) {
        // A failure of the output passes unchanged, ahead of the handlers that would blame the
        // input by name.
        throw;
    } catch (const ErroreColonna& e) {
        // The position is sought in `testo`, which still has its line ends; `nodux` has the same
        // length, so a column means the same byte in both.
        throw Errore(NomeIngresso(o.percorso) + ": NODUX non valido alla " +
                     Posizione(testo, e.Colonna(), OgniCarattere) + ": si attende " + e.Atteso());
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(o.percorso) + ": " + e.what());
    }
    uscita += '\n';
}

void EseguiTotali(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) {
        const TotaliFili totali = nota.Totali();
        for (const TotaleColore& t : totali.Colori)
            uscita += t.Colore + '\t' + std::to_string(t.Fili) + '\n';
        uscita += "Totale\t" + std::to_string(totali.Totale) + '\n';
    });
}

void EseguiComprimi(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, true);
    const std::string contenuto = LeggiTesto(o.percorso);
    const std::string_view testo = SenzaBOM(contenuto);
    std::string sviluppo;
    // Dropping blanks can only shorten the text, so this room is enough.
    sviluppo.reserve(testo.size());
    for (const char c : testo)
        if (!Spazio(c))
            sviluppo += c;
    try {
        if (o.xml)
            Comprimi(sviluppo)->ScriviXML(uscita);
        else
            ScriviComprimiNODUX(sviluppo, uscita);
    } catch (const ErroreColonna& e) {
        // The column counts kept characters only, hence NonSpazio: in "AB", line end, "CD", the
        // third one is the C on the second line.
        throw Errore(NomeIngresso(o.percorso) + ": sviluppo non valido alla " +
                     Posizione(testo, e.Colonna(), NonSpazio) + ": si attende " + e.Atteso());
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(o.percorso) + ": " + e.what());
    }
    uscita += '\n';
}

} // namespace teliera::app
