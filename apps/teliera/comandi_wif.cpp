#include "comandi_wif.h"

#include "ingresso.h"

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

// One character that can name a colour in a note: one UTF-8 code point, not a digit, a blank,
// '(', ')', '*', '-' or a control character. Letters of any alphabet are as good as A..Z.
bool UnColore(std::string_view s) {
    if (s.empty())
        return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return false;
    const auto c = static_cast<unsigned char>(s[0]);
    if (s.size() == 1)
        return c > ' ' && c != 0x7F && !(c >= '0' && c <= '9') && c != '(' && c != ')' &&
               c != '*' && c != '-';
    return c >= 0xC2 && s.size() <= 4;
}

// "A=255,0,0,B=0,0,255": each letter, '=', and three numbers in 0..255, all separated by commas.
MappaColori LeggiMappa(std::string_view opzione, std::string_view valore) {
    MappaColori mappa;
    const auto sbagliata = [&](const std::string& perche) {
        return ErroreUso(std::string(opzione) + ": " + perche + " (si attende A=r,g,b,...)");
    };
    std::vector<std::string_view> parti;
    for (std::size_t inizio = 0;;) {
        const std::size_t virgola = valore.find(',', inizio);
        parti.push_back(valore.substr(inizio, virgola - inizio));
        if (virgola == std::string_view::npos)
            break;
        inizio = virgola + 1;
    }
    if (parti.size() % 3 != 0)
        throw sbagliata("ogni colore vuole tre numeri");
    for (std::size_t i = 0; i < parti.size(); i += 3) {
        const std::size_t uguale = parti[i].find('=');
        if (uguale == std::string_view::npos)
            throw sbagliata("manca '=' in \"" + std::string(parti[i]) + "\"");
        const std::string lettera(parti[i].substr(0, uguale));
        if (!UnColore(lettera))
            throw sbagliata("\"" + lettera + "\" non e' una lettera di colore");
        uint8_t rgb[3];
        for (int k = 0; k < 3; ++k) {
            const std::string_view numero = k == 0 ? parti[i].substr(uguale + 1) : parti[i + k];
            unsigned v = 0;
            const auto [fine, errore] =
                std::from_chars(numero.data(), numero.data() + numero.size(), v);
            if (numero.empty() || errore != std::errc() || fine != numero.data() + numero.size() ||
                v > 255)
                throw sbagliata("\"" + std::string(numero) + "\" non e' un numero da 0 a 255");
            rgb[k] = static_cast<uint8_t>(v);
        }
        if (!mappa.emplace(lettera, ColoreRGB{rgb[0], rgb[1], rgb[2]}).second)
            throw sbagliata("\"" + lettera + "\" ripetuta");
    }
    return mappa;
}

Opzioni LeggiOpzioni(Argomenti argomenti, std::string_view opzioneColori) {
    Opzioni o;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string_view a = argomenti[i];
        const auto valore = [&]() -> std::string_view {
            if (i + 1 >= argomenti.size())
                throw ErroreUso("manca il valore di " + std::string(a));
            return argomenti[++i];
        };
        if (a == "--trama")
            o.lato = OrditoTramaEnum::trama;
        else if (a == opzioneColori)
            o.colori = LeggiMappa(a, valore());
        else if (a == "-o" && opzioneColori == "--colori")
            o.uscita = std::string(valore());
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (o.file.size() > 1)
        throw ErroreUso("troppi argomenti: un solo FILE alla volta");
    return o;
}

std::string Colore(const ColoreRGB& c) {
    return std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b);
}

} // namespace

void EseguiWifNota(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, "--lettere");
    if (o.file.empty())
        throw ErroreUso("manca FILE.wif");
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
}

void EseguiNotaWif(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, "--colori");
    if (!o.uscita)
        throw ErroreUso("manca -o OUT.wif");
    std::string wif;
    ConNota(o.file, [&](const Gruppo& nota) { wif = ScriviWIF(nota, o.lato, o.colori); });
    if (*o.uscita == "-")
        uscita = std::move(wif);
    else
        ScriviFile(*o.uscita, wif);
}

} // namespace teliera::app
