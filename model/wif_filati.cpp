/*
 * Turns the yarn table and the article into one line of text each, and back. Writing escapes the
 * free-text fields and puts bare separators between them; reading splits at the separators first
 * and decodes each field afterwards, so an escaped separator divides nothing. A yarn's colour,
 * count and price are written and read without escaping, and an absent one is an empty field.
 */
#include "wif_filati.h"

#include "cifre_filati.h"

#include <teliera/errore.h>
#include <teliera/testo.h>
#include <teliera/titolo.h>

namespace teliera {

namespace {

void AccodaCampo(std::string& out, std::string_view campo) {
    static constexpr char Cifre[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < campo.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up pass unchanged instead of comparing below 0x20, and
        // the shift gives an index of 0 to 15. A comma, 0x2C, becomes "%2C".
        const auto c = static_cast<unsigned char>(campo[i]);
        const bool bordo = c == ' ' && (i == 0 || i + 1 == campo.size());
        if (c < 0x20 || c == 0x7F || c == '%' || c == ',' || c == '|' || c == ';' || bordo) {
            out += '%';
            out += Cifre[c >> 4];
            out += Cifre[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
}

std::string Campo(std::string_view testo) {
    std::string out;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '%') {
            out += testo[i];
            continue;
        }
        // Both digits must lie inside the text, so a '%' with fewer than two characters after it
        // is refused. "%2C" gives 2 * 16 + 12 = 44, the comma.
        const int alta = i + 2 < testo.size() ? CifraEsadecimale(testo[i + 1]) : -1;
        const int bassa = alta >= 0 ? CifraEsadecimale(testo[i + 2]) : -1;
        if (bassa < 0)
            throw Errore("'%' senza due cifre esadecimali in " + TestoCitato(testo));
        out += static_cast<char>(alta * 16 + bassa);
        i += 2;
    }
    return out;
}

// Gives one part more than there are separators, empty ones kept: "B|||30Ne||" has five bars and
// six parts. The parts are views into `testo`, which must outlive them.
std::vector<std::string_view> Parti(std::string_view testo, char separatore) {
    std::vector<std::string_view> parti;
    for (std::size_t da = 0;;) {
        const std::size_t a = testo.find(separatore, da);
        parti.push_back(testo.substr(da, a == std::string_view::npos ? a : a - da));
        if (a == std::string_view::npos)
            return parti;
        da = a + 1;
    }
}

Filato LeggiFilato(std::string_view voce) {
    const std::vector<std::string_view> campi = Parti(voce, '|');
    if (campi.size() != 6)
        throw Errore("filato " + TestoCitato(voce) +
                     ": si attendono 6 campi, lettera|nome|colore|titolo|fornitore|prezzo");
    Filato f{Campo(campi[0]), Campo(campi[1]), std::nullopt,
             std::nullopt,    Campo(campi[4]), std::nullopt};
    // An empty field leaves the colour unset; only text that yields no colour is an error.
    if (!campi[2].empty() && !(f.Colore = LeggiColoreRGB(campi[2])))
        throw Errore("filato " + TestoCitato(f.Lettera) + ": colore " + TestoCitato(campi[2]) +
                     " non e' #RRGGBB");
    if (!campi[3].empty())
        f.Titolo = LeggiTitolo(campi[3]);
    if (!campi[5].empty() && !(f.Prezzo = LeggiPrezzoBreve(campi[5])))
        throw Errore("filato " + TestoCitato(f.Lettera) + ": prezzo " + TestoCitato(campi[5]) +
                     " non e' un numero, 0 o piu'");
    return f;
}

} // namespace

std::string ScriviFilatiWIF(const std::vector<Filato>& filati) {
    std::string out;
    for (const Filato& f : filati) {
        // This marks the first yarn reliably, since even one with all its fields empty writes five
        // bars.
        if (!out.empty())
            out += ',';
        AccodaCampo(out, f.Lettera);
        out += '|';
        AccodaCampo(out, f.Nome);
        out += '|';
        if (f.Colore)
            out += ScriviColoreRGB(*f.Colore);
        out += '|';
        if (f.Titolo)
            out += ScriviTitolo(*f.Titolo);
        out += '|';
        AccodaCampo(out, f.Fornitore);
        out += '|';
        if (f.Prezzo)
            out += NumeroBreve(*f.Prezzo);
    }
    return out;
}

std::vector<Filato> LeggiFilatiWIF(std::string_view testo) {
    std::vector<Filato> filati;
    // Parti would give one empty entry here, refused for its field count.
    if (testo.empty())
        return filati;
    for (std::string_view voce : Parti(testo, ','))
        filati.push_back(LeggiFilato(voce));
    VerificaFilati(filati);
    return filati;
}

std::string ScriviArticoloWIF(const Articolo& a) {
    std::string out;
    AccodaCampo(out, a.Codice);
    out += '|';
    AccodaCampo(out, a.Nome);
    return out;
}

Articolo LeggiArticoloWIF(std::string_view testo) {
    // An article with both fields empty is written as "|" and still splits in two; empty text
    // gives one part and is refused.
    const std::vector<std::string_view> campi = Parti(testo, '|');
    if (campi.size() != 2)
        throw Errore("articolo " + TestoCitato(testo) + ": si attende codice|nome");
    return {Campo(campi[0]), Campo(campi[1])};
}

} // namespace teliera
