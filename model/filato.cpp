// The yarn table of a note and the article, kept on the root apart from the thread entries.

#include "cifre_filati.h"
#include "dati_nota.h"

#include <teliera/errore.h>
#include <teliera/filato.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>

#include <cmath>
#include <set>

namespace teliera {

// The pointer is into `tabella` and lasts only until the table grows or is destroyed; null means
// no such letter.
const Filato* CercaFilato(const std::vector<Filato>& tabella, std::string_view lettera) {
    for (const Filato& f : tabella)
        if (f.Lettera == lettera)
            return &f;
    return nullptr;
}

std::string ScriviColoreRGB(uint32_t rgb) {
    static constexpr char Cifre[] = "0123456789ABCDEF";
    std::string out = "#";
    // From the top digit down, shifts 20 to 0 give six digits with leading zeros: 0xFF gives
    // #0000FF.
    for (int spostamento = 20; spostamento >= 0; spostamento -= 4)
        out += Cifre[(rgb >> spostamento) & 0xF];
    return out;
}

std::optional<uint32_t> LeggiColoreRGB(std::string_view testo) {
    // The length test comes first, so testo[0] is never read from an empty text; six digits also
    // keep the result within 0xFFFFFF.
    if (testo.size() != 7 || testo[0] != '#')
        return std::nullopt;
    uint32_t rgb = 0;
    for (char c : testo.substr(1)) {
        const int cifra = CifraEsadecimale(c);
        if (cifra < 0)
            return std::nullopt;
        rgb = rgb << 4 | static_cast<uint32_t>(cifra);
    }
    return rgb;
}

void VerificaFilati(const std::vector<Filato>& tabella) {
    std::set<std::string_view> viste;
    for (const Filato& f : tabella) {
        if (f.Lettera.find_first_not_of(' ') == std::string::npos)
            throw Errore("un filato della nota non ha la lettera");
        if (!viste.insert(f.Lettera).second)
            throw Errore("il filato " + TestoCitato(f.Lettera) + " compare due volte");
        // Infinity passes the >= test, so finiteness is checked on its own.
        if (f.Prezzo && !(std::isfinite(*f.Prezzo) && *f.Prezzo >= 0))
            throw Errore("il prezzo del filato " + TestoCitato(f.Lettera) +
                         " deve essere un numero, 0 o piu'");
        // ScriviColoreRGB writes only the low 24 bits, so a larger value would not read back the
        // same.
        if (f.Colore && *f.Colore > 0xFFFFFF)
            throw Errore("il colore del filato " + TestoCitato(f.Lettera) + " non e' #RRGGBB");
    }
}

std::string TestoArticolo(const Articolo& a) {
    if (a.Codice.empty() || a.Nome.empty())
        return a.Codice + a.Nome;
    return a.Codice + " - " + a.Nome;
}

// Without nota_ a shared empty table is returned, so reading allocates no DatiNota.
const std::vector<Filato>& Gruppo::Filati() const {
    static const std::vector<Filato> Nessuno;
    return nota_ ? nota_->filati : Nessuno;
}

void Gruppo::SetFilati(std::vector<Filato> v) {
    // Checked before anything changes, so a refused table leaves the old one in place.
    VerificaFilati(v);
    if (!nota_)
        nota_ = std::make_unique<DatiNota>();
    nota_->filati = std::move(v);
}

const Articolo& Gruppo::Articolo() const {
    static const teliera::Articolo Nessuno;
    return nota_ ? nota_->articolo : Nessuno;
}

// The teliera:: prefix is needed because within Gruppo the plain name is the method.
void Gruppo::SetArticolo(teliera::Articolo v) {
    if (!nota_)
        nota_ = std::make_unique<DatiNota>();
    nota_->articolo = std::move(v);
}

} // namespace teliera
