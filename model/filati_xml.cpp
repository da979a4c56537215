/*
 * Turns the yarn table and article of a note into XML elements and back. Writing appends to one
 * string, every attribute value passing through the same escaping, and leaves out what is unset.
 * Reading takes attributes already split: each yarn is built and checked on its own, then offered
 * to the table, which refuses a repeated letter. A yarn value that does not read stops with an
 * error giving its text, attribute, element and position.
 */
#include "filati_xml.h"

#include "accoda.h"
#include "cifre_filati.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>
#include <teliera/titolo.h>

#include <optional>

namespace teliera {

namespace {

// An attribute value as XML text: besides the text escapes, the quote that closes it, and tab
// and line feed as references, which a reader would otherwise turn into blanks.
void AccodaAttributo(std::string& out, std::string_view nome, std::string_view valore) {
    // The text escapes run first: after the loop they would escape the ampersands of the
    // references added there a second time.
    std::string testo;
    AccodaTesto(testo, valore);
    out += ' ';
    out += nome;
    out += "=\"";
    for (const char c : testo) {
        if (c == '"')
            out += "&quot;";
        else if (c == '\t')
            out += "&#9;";
        else if (c == '\n')
            out += "&#10;";
        else
            out += c;
    }
    out += '"';
}

std::string Dove(nodux::Posizione p) {
    return " alla riga " + std::to_string(p.riga) + ", colonna " + std::to_string(p.colonna);
}

[[noreturn]] void ValoreNonValido(const nodux::Attributo& a, std::string_view elemento,
                                  std::string_view perche, nodux::Posizione p) {
    throw ErroreConversione(TestoCitato(a.valore) + " " + std::string(perche) + " in " +
                            std::string(a.nome) + " di <" + std::string(elemento) + ">" + Dove(p));
}

} // namespace

bool HaDatiNota(const Gruppo& nota) {
    return !nota.Filati().empty() || !nota.Articolo().Vuoto();
}

void AccodaDatiNota(std::string& out, const Gruppo& nota) {
    if (!nota.Filati().empty()) {
        out += "<Filati>";
        for (const Filato& f : nota.Filati()) {
            out += "<Filato";
            AccodaAttributo(out, "Lettera", f.Lettera);
            if (!f.Nome.empty())
                AccodaAttributo(out, "Nome", f.Nome);
            if (f.Colore)
                AccodaAttributo(out, "Colore", ScriviColoreRGB(*f.Colore));
            if (f.Titolo)
                AccodaAttributo(out, "Titolo", ScriviTitolo(*f.Titolo));
            if (!f.Fornitore.empty())
                AccodaAttributo(out, "Fornitore", f.Fornitore);
            // The test is whether a price is set, not its value, so a price of 0 is written and an
            // unset one stays unset when read back.
            if (f.Prezzo)
                AccodaAttributo(out, "Prezzo", NumeroBreve(*f.Prezzo));
            out += "/>";
        }
        out += "</Filati>";
    }
    const Articolo& a = nota.Articolo();
    if (!a.Vuoto()) {
        out += "<Articolo";
        if (!a.Codice.empty())
            AccodaAttributo(out, "Codice", a.Codice);
        if (!a.Nome.empty())
            AccodaAttributo(out, "Nome", a.Nome);
        out += "/>";
    }
}

// Starts from an empty yarn and fills it in attribute order, so of two attributes matching the
// same name the later wins. Fields whose attribute is absent keep their defaults.
Filato LeggiFilato(const std::vector<nodux::Attributo>& attributi, std::string_view nome,
                   nodux::Posizione elemento, const DoveAttributo& dove) {
    Filato f;
    bool lettera = false;
    for (const nodux::Attributo& a : attributi) {
        if (UgualiSenzaMaiuscole(a.nome, "Lettera")) {
            // The search also gives npos for an empty value, so empty and all-blank letters fail
            // alike; "A " passes and keeps its blank.
            if (a.valore.find_first_not_of(' ') == std::string::npos)
                ValoreNonValido(a, nome, "non e' una lettera", dove(a));
            f.Lettera = a.valore;
            lettera = true;
        } else if (UgualiSenzaMaiuscole(a.nome, "Nome")) {
            f.Nome = a.valore;
        } else if (UgualiSenzaMaiuscole(a.nome, "Colore")) {
            f.Colore = LeggiColoreRGB(a.valore);
            if (!f.Colore)
                ValoreNonValido(a, nome, "non e' un colore #RRGGBB", dove(a));
        } else if (UgualiSenzaMaiuscole(a.nome, "Titolo")) {
            try {
                // LeggiTitolo is given only the value, so its Errore is replaced by one that names
                // the attribute and its place.
                f.Titolo = LeggiTitolo(a.valore);
            } catch (const Errore&) {
                ValoreNonValido(a, nome, "non e' un titolo come 2/48Nm", dove(a));
            }
        } else if (UgualiSenzaMaiuscole(a.nome, "Fornitore")) {
            f.Fornitore = a.valore;
        } else if (UgualiSenzaMaiuscole(a.nome, "Prezzo")) {
            f.Prezzo = LeggiPrezzoBreve(a.valore);
            if (!f.Prezzo)
                ValoreNonValido(a, nome, "non e' un prezzo, 0 o piu', come 12.5", dove(a));
        }
    }
    if (!lettera)
        throw Errore("<" + std::string(nome) + "> senza Lettera" + Dove(elemento));
    return f;
}

void AggiungiFilato(std::vector<Filato>& tabella, Filato f, std::string_view nome,
                    nodux::Posizione elemento) {
    // Letters compare exactly, so A and a are two yarns although attribute names match in any
    // case. The check comes before the push, so a refused yarn leaves the table as it was.
    if (CercaFilato(tabella, f.Lettera))
        throw Errore("<" + std::string(nome) + "> " + TestoCitato(f.Lettera) +
                     " ripete una lettera" + Dove(elemento));
    tabella.push_back(std::move(f));
}

Articolo LeggiArticolo(const std::vector<nodux::Attributo>& attributi) {
    Articolo a;
    for (const nodux::Attributo& x : attributi) {
        if (UgualiSenzaMaiuscole(x.nome, "Codice"))
            a.Codice = x.valore;
        else if (UgualiSenzaMaiuscole(x.nome, "Nome"))
            a.Nome = x.valore;
    }
    return a;
}

} // namespace teliera
