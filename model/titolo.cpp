// Yarn counts in the systems mills write them, each turned into tex to weigh a length.

#include "cifre_filati.h"

#include <teliera/errore.h>
#include <teliera/testo.h>
#include <teliera/titolo.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace teliera {

namespace {

constexpr struct {
    Titolo::Sistema sistema;
    std::string_view nome;
} sistemi[] = {
    {Titolo::Sistema::Nm, "Nm"},     {Titolo::Sistema::Tex, "tex"}, {Titolo::Sistema::Ne, "Ne"},
    {Titolo::Sistema::Dtex, "dtex"}, {Titolo::Sistema::Den, "den"},
};

// Reads the text a character at a time, blanks skipped where the count may hold them.
class Lettore {
public:
    explicit Lettore(std::string_view testo) : t_(testo) {}

    bool Finito() const { return i_ >= t_.size(); }
    char Attuale() const { return Finito() ? '\0' : t_[i_]; }
    void Blanchi() {
        while (Attuale() == ' ')
            ++i_;
    }
    // Digits with an optional fraction after '.' or ',' (decimale), as the text of a number
    // with '.'; empty when no digit starts here.
    std::string Numero(bool decimale) {
        std::string n;
        while (CifraASCII(Attuale()))
            n += t_[i_++];
        if (decimale && !n.empty() && (Attuale() == '.' || Attuale() == ',') &&
            i_ + 1 < t_.size() && CifraASCII(t_[i_ + 1])) {
            n += '.';
            ++i_;
            while (CifraASCII(Attuale()))
                n += t_[i_++];
        }
        return n;
    }
    std::string_view Resto() const { return t_.substr(std::min(i_, t_.size())); }
    void Avanza() { ++i_; }

private:
    std::string_view t_;
    std::size_t i_ = 0;
};

double Valore(const std::string& cifre, const auto& sbagliato) {
    double v = 0;
    const auto [fine, errore] =
        std::from_chars(cifre.data(), cifre.data() + cifre.size(), v, std::chars_format::fixed);
    if (errore != std::errc() || fine != cifre.data() + cifre.size() || !std::isfinite(v))
        throw sbagliato("il numero e' fuori misura");
    if (v <= 0)
        throw sbagliato("il numero deve essere maggiore di 0");
    return v;
}

Titolo::Sistema Sistema(std::string_view unita, const auto& sbagliato) {
    if (unita.empty())
        throw sbagliato("manca l'unita' dopo il numero");
    std::string minuscola;
    for (char c : unita)
        minuscola += MinuscolaASCII(c);
    for (const auto& s : sistemi) {
        std::string nome;
        for (char c : s.nome)
            nome += MinuscolaASCII(c);
        if (minuscola == nome)
            return s.sistema;
    }
    if (MinuscolaASCII(unita[0]) == 'e' &&
        (unita.size() == 1 || CifraASCII(unita[1]) || unita[1] == '+' || unita[1] == '-'))
        throw sbagliato("il numero va scritto in cifre, senza esponente");
    throw sbagliato("l'unita' " + TestoCitato(unita) + " non e' Nm, Ne, tex, dtex o den");
}

} // namespace

double Titolo::Tex() const {
    switch (Unita) {
    case Sistema::Nm:
        return 1000 / Valore * Capi;
    case Sistema::Ne:
        return 590.5 / Valore * Capi;
    case Sistema::Dtex:
        return Valore / 10 * Capi;
    case Sistema::Den:
        return Valore / 9 * Capi;
    case Sistema::Tex:
        break;
    }
    return Valore * Capi;
}

double Titolo::Grammi(double metri) const {
    // Nm and tex keep the forms they always had, so that their figures stay to the last digit.
    if (Unita == Sistema::Nm)
        return metri * Capi / Valore;
    if (Unita == Sistema::Tex)
        return metri * Valore * Capi / 1000;
    return metri * Tex() / 1000;
}

std::string_view NomeSistema(Titolo::Sistema s) {
    for (const auto& n : sistemi)
        if (n.sistema == s)
            return n.nome;
    return {};
}

Titolo LeggiTitolo(std::string_view testo) {
    const auto sbagliato = [&](const std::string& perche) {
        return Errore("titolo " + TestoCitato(testo) + ": " + perche +
                      " (si attende per esempio 30Nm, 2/48Nm, 30Ne, 50tex, 167dtex o 150den)");
    };
    Lettore l(testo);
    l.Blanchi();
    if (l.Finito())
        throw sbagliato("manca il titolo");
    if (l.Attuale() == '-')
        throw sbagliato("il numero deve essere maggiore di 0");
    Titolo t;
    std::string cifre = l.Numero(true);
    l.Blanchi();
    if (l.Attuale() == '/') {
        // The plies: a whole number before the slash.
        if (cifre.empty() || cifre.find('.') != std::string::npos)
            throw sbagliato("prima di '/' vanno i capi, un numero intero");
        uint32_t capi = 0;
        const auto [fine, errore] =
            std::from_chars(cifre.data(), cifre.data() + cifre.size(), capi);
        if (errore != std::errc() || fine != cifre.data() + cifre.size())
            throw sbagliato("i capi sono fuori misura");
        if (capi == 0)
            throw sbagliato("i capi devono essere almeno 1");
        t.Capi = capi;
        l.Avanza();
        l.Blanchi();
        if (l.Attuale() == '-')
            throw sbagliato("il numero deve essere maggiore di 0");
        cifre = l.Numero(true);
        l.Blanchi();
    }
    if (cifre.empty())
        throw sbagliato("manca il numero");
    t.Valore = Valore(cifre, sbagliato);
    std::string_view unita = l.Resto();
    while (!unita.empty() && unita.back() == ' ')
        unita.remove_suffix(1);
    t.Unita = Sistema(unita, sbagliato);
    return t;
}

std::string ScriviTitolo(const Titolo& t) {
    std::string out = t.Capi == 1 ? std::string() : std::to_string(t.Capi) + '/';
    out += NumeroBreve(t.Valore);
    out += NomeSistema(t.Unita);
    return out;
}

} // namespace teliera
