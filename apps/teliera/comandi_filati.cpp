/*
 * Reads the options, completes them with the counts and prices of the note's own table, figures
 * the yarn for each colour and writes a text table or CSV lines. Two sets of options live side by
 * side: the one the user typed, and a copy completed from the note. Their difference tells which
 * figures came from the note, while the warnings about absent colours look only at what was typed.
 * The results are copied out while the note is at hand, and the text is built afterwards.
 */
#include "comandi_filati.h"

#include "campi_testo.h"
#include "ingresso.h"
#include "valori_opzioni.h"

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace teliera::app {

namespace {

// The file names are views into the argument texts, so those must outlive this struct; copying it
// copies the views only.
struct Opzioni {
    std::vector<std::string_view> file;
    DatiFabbisogno dati;
    bool csv = false;
    // Set when the option was given, to choose which formulas are printed.
    bool accorciamento = false;
    // Whether there is a cost column: set by --prezzo, and in EseguiFilati also by prices found in
    // the note.
    bool prezzi = false;
};

// An argument of more than one character that starts with '-' must be a known option; a lone "-"
// is kept as a file name.
Opzioni LeggiOpzioni(Argomenti argomenti) {
    Opzioni o;
    bool lunghezza = false;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (OpzioneFilato(a)) {
            LeggiOpzioneFilato(a, opzioni.Valore(), o.dati);
            lunghezza = lunghezza || a == "--lunghezza";
        } else if (a == "--accorciamento") {
            // Typed per cent, kept as a fraction: 5 becomes 0.05.
            o.dati.Accorciamento = LeggiDecimale(a, opzioni.Valore()) / 100;
            // The length is divided by 1 - Accorciamento, so 100 per cent would divide by zero.
            if (o.dati.Accorciamento >= 1)
                throw ErroreUso("--accorciamento: la percentuale deve essere sotto 100");
            o.accorciamento = true;
        } else if (a == "--prezzo") {
            const std::string_view valore = opzioni.Valore();
            // An Errore about the list of prices becomes a usage error with the option's name in
            // front.
            try {
                o.dati.Prezzi = LeggiPrezzi(valore);
            } catch (const Errore& e) {
                throw ErroreUso(std::string(a) + ": " + e.what());
            }
            o.prezzi = true;
        } else if (a == "--csv")
            o.csv = true;
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    // Checked through a flag set when the option is met, so that it does not depend on the value
    // given.
    if (!lunghezza)
        throw ErroreUso("manca --lunghezza M");
    return o;
}

// Needs at least one row, and no row longer than the first, whose size sets the number of column
// widths.
void Tabella(const std::vector<std::vector<std::string>>& righe, std::string& uscita) {
    // Widths in characters, not bytes, so that a column of letters such as "é" lines up.
    std::vector<std::size_t> larghe(righe[0].size(), 0);
    for (const auto& r : righe)
        for (std::size_t k = 0; k < r.size(); ++k)
            larghe[k] = std::max(larghe[k], ContaCaratteri(r[k]));
    for (const auto& r : righe) {
        std::string riga;
        for (std::size_t k = 0; k < r.size(); ++k) {
            // With "Colore" as the widest text of the first column, "A" gets five blanks after it.
            const std::string spazio(larghe[k] - ContaCaratteri(r[k]), ' ');
            // The colour to the left, the figures to the right.
            riga += k == 0 ? r[k] + spazio : "  " + spazio + r[k];
        }
        uscita += riga + '\n';
    }
}

// The formulas of the new inputs, so that a mill can check each figure by hand.
std::string Formule(const Opzioni& o) {
    std::string testo;
    const DatiFabbisogno& d = o.dati;
    if (o.accorciamento) {
        // Metres on the loom before waste: for 100 m, 5 per cent take-up and 3 per cent waste, 100
        // / 0.95 = 105.263, and times 1.03 the line ends with 108.421.
        const double telaio = d.Lunghezza / (1 - d.Accorciamento);
        testo += "Metri per filo = lunghezza / (1 - accorciamento) x (1 + sfrido) = " +
                 Decimali(d.Lunghezza) + " / (1 - " + Decimali(d.Accorciamento * 100) +
                 "/100) x (1 + " + Decimali(d.Sfrido * 100) +
                 "/100) = " + Decimali(telaio * (1 + d.Sfrido), 3) + '\n';
    }
    // A single-ply count in Nm or tex prints no conversion line; one count with more plies or in
    // another system is enough to print it.
    const bool conversione = std::any_of(d.Titoli.begin(), d.Titoli.end(), [](const auto& t) {
        const Titolo& x = t.second;
        return x.Capi != 1 || (x.Unita != Titolo::Sistema::Nm && x.Unita != Titolo::Sistema::Tex);
    });
    if (conversione)
        testo += "Grammi = metri x tex / 1000; tex = 1000/Nm = 590.5/Ne = dtex/10 = den/9, per "
                 "i capi (2/48Nm: 2 x 1000/48)\n";
    if (o.prezzi)
        testo += "Costo = grammi / 1000 x prezzo al kg\n";
    return testo;
}

// A count or price given for a colour the note does not have is likely a typing slip.
void AvvisaColoriAssenti(const Gruppo& nota, const Opzioni& o) {
    // Takes the colours from the totals of the note, so a colour counts as present when it has an
    // entry there. A missing one adds a warning and stops nothing.
    std::set<std::string> colori;
    for (const TotaleColore& c : nota.Totali().Colori)
        colori.insert(c.Colore);
    for (const auto& [colore, titolo] : o.dati.Titoli)
        if (!colori.contains(colore))
            Avvisi() +=
                "avviso: --titolo " + colore + ": la nota non ha il colore " + colore + '\n';
    for (const auto& [colore, prezzo] : o.dati.Prezzi)
        if (!colori.contains(colore))
            Avvisi() +=
                "avviso: --prezzo " + colore + ": la nota non ha il colore " + colore + '\n';
}

// The counts and prices the note's own table gave, where the options gave none: said before
// the figures, so that a mill sees what each figure was made from.
std::string DallaNota(const Opzioni& date, const Opzioni& usate) {
    // A colour found in `usate` but not in `date` had its value from the note. Counts and prices
    // are compared apart, so a colour with a typed count can still have its price listed here.
    std::string testo;
    for (const auto& [colore, titolo] : usate.dati.Titoli)
        if (!date.dati.Titoli.contains(colore))
            testo += (testo.empty() ? "" : ", ") + colore + '=' + ScriviTitolo(titolo);
    std::string prezzi;
    for (const auto& [colore, prezzo] : usate.dati.Prezzi)
        if (!date.dati.Prezzi.contains(colore))
            prezzi += (prezzi.empty() ? "" : ", ") + colore + '=' + Decimali(prezzo, 2);
    std::string righe;
    if (!testo.empty())
        righe += "Titoli dalla nota: " + testo + '\n';
    if (!prezzi.empty())
        righe += "Prezzi al kg dalla nota: " + prezzi + '\n';
    return righe;
}

} // namespace

void EseguiFilati(Argomenti argomenti, std::string& uscita) {
    const Opzioni date = LeggiOpzioni(argomenti);
    // `date` stays as typed for the comparisons below; only the copy is completed.
    Opzioni o = date;
    FabbisognoFilati f;
    ConNota(date.file, [&](const Gruppo& nota) {
        o.dati = FabbisognoDellaNota(nota, date.dati);
        // Prices from the note alone also bring the cost column and its formula.
        o.prezzi = date.prezzi || !o.dati.Prezzi.empty();
        f = Fabbisogno(nota, o.dati);
        AvvisaColoriAssenti(nota, date);
    });

    // A figure that could not be made is "-" in the table and an empty field in the CSV, never a
    // zero.
    const auto cifra = [&](const std::optional<double>& g, int decimali = 1) {
        return g ? Decimali(*g, decimali) : std::string(o.csv ? "" : "-");
    };
    std::vector<std::vector<std::string>> righe;
    righe.push_back(o.csv ? std::vector<std::string>{"colore", "fili", "metri", "grammi"}
                          : std::vector<std::string>{"Colore", "Fili", "Metri", "Grammi"});
    for (const FabbisognoColore& c : f.Colori)
        righe.push_back({o.csv ? CampoCSV(c.Colore) : c.Colore, std::to_string(c.Fili),
                         Decimali(c.Metri), cifra(c.Grammi)});
    // The total must be the last row: the cost of the whole is added below through righe.back().
    righe.push_back({"Totale", std::to_string(f.Fili), Decimali(f.Metri), cifra(f.Grammi)});
    if (o.prezzi) {
        righe[0].push_back(o.csv ? "costo" : "Costo");
        // Row 0 is the heading, so colour k is on row k + 1.
        for (std::size_t k = 0; k < f.Colori.size(); ++k)
            righe[k + 1].push_back(cifra(f.Colori[k].Costo, 2));
        righe.back().push_back(cifra(f.Costo, 2));
    }
    if (!o.csv) {
        // Only the table is preceded by the values taken from the note and the formulas; the CSV
        // holds nothing but its heading and rows.
        uscita += DallaNota(date, o) + Formule(o);
        return Tabella(righe, uscita);
    }
    for (const auto& r : righe) {
        std::string riga;
        for (const std::string& campo : r)
            riga += (riga.empty() ? "" : ",") + campo;
        uscita += riga + '\n';
    }
}

} // namespace teliera::app
