/*
 * Turns a note and the measures of a warp into a yarn list per colour, closed by a total. The
 * options are read first, then the figures are computed while the note is at hand, and then turned
 * into rows of text. Both output forms start from the same rows: the table pads them into columns,
 * the CSV joins them with commas.
 */
#include "comandi_filati.h"

#include "ingresso.h"
#include "valori_opzioni.h"

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/testo.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace teliera::app {

namespace {

struct Opzioni {
    std::vector<std::string_view> file;
    DatiFabbisogno dati;
    bool csv = false;
};

Opzioni LeggiOpzioni(Argomenti argomenti) {
    Opzioni o;
    bool lunghezza = false;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (OpzioneFilato(a)) {
            LeggiOpzioneFilato(a, opzioni.Valore(), o.dati);
            // Remembers that the option itself was given, so the check after the loop needs no
            // special value in dati and the options may come in any order.
            lunghezza = lunghezza || a == "--lunghezza";
        } else if (a == "--csv")
            o.csv = true;
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (!lunghezza)
        throw ErroreUso("manca --lunghezza M");
    return o;
}

// One decimal and a decimal point, whatever the locale.
std::string UnDecimale(double v) {
    // Room for the longest result: the largest double has 309 digits before the point, and a sign,
    // the point and one decimal make 312.
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 1);
    // to_chars writes no closing zero, so the string is cut at the end it returns: 1234.56 gives
    // "1234.6".
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

// A CSV field: quoted when it holds a comma, a quote or a line end, quotes doubled.
std::string Campo(const std::string& s) {
    // Most names pass unchanged; a"b becomes "a""b" with the outer quotes added.
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

// Needs at least one row, and no row longer than the first, which sets the number of columns. A
// first pass finds the widths, a second one writes.
void Tabella(const std::vector<std::vector<std::string>>& righe, std::string& uscita) {
    // Widths in characters, not bytes, so that a column of letters such as "é" lines up.
    std::vector<std::size_t> larghe(righe[0].size(), 0);
    for (const auto& r : righe)
        for (std::size_t k = 0; k < r.size(); ++k)
            larghe[k] = std::max(larghe[k], ContaCaratteri(r[k]));
    for (const auto& r : righe) {
        std::string riga;
        for (std::size_t k = 0; k < r.size(); ++k) {
            // Cannot go below zero, since the width is the largest count in the column. Under
            // "Metri" (5), "12.5" gets one blank besides the two between columns.
            const std::string spazio(larghe[k] - ContaCaratteri(r[k]), ' ');
            // The colour to the left, the figures to the right.
            riga += k == 0 ? r[k] + spazio : "  " + spazio + r[k];
        }
        uscita += riga + '\n';
    }
}

} // namespace

void EseguiFilati(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti);
    FabbisognoFilati f;
    ConNota(o.file, [&](const Gruppo& nota) { f = Fabbisogno(nota, o.dati); });

    // Grams may be absent: an empty field in CSV, a dash in the table, never a zero that would
    // read as a weight.
    const auto grammi = [&](const std::optional<double>& g) {
        return g ? UnDecimale(*g) : std::string(o.csv ? "" : "-");
    };
    std::vector<std::vector<std::string>> righe;
    righe.push_back(o.csv ? std::vector<std::string>{"colore", "fili", "metri", "grammi"}
                          : std::vector<std::string>{"Colore", "Fili", "Metri", "Grammi"});
    for (const FabbisognoColore& c : f.Colori)
        righe.push_back({o.csv ? Campo(c.Colore) : c.Colore, std::to_string(c.Fili),
                         UnDecimale(c.Metri), grammi(c.Grammi)});
    righe.push_back({"Totale", std::to_string(f.Fili), UnDecimale(f.Metri), grammi(f.Grammi)});
    if (!o.csv)
        return Tabella(righe, uscita);
    for (const auto& r : righe)
        uscita += r[0] + ',' + r[1] + ',' + r[2] + ',' + r[3] + '\n';
}

} // namespace teliera::app
