/*
 * Cuts the option's text at every comma, then takes the pieces three at a time, the first of each
 * three holding the letter, '=' and the red number. Every refusal goes through one lambda, so all
 * messages name the option and show the expected form.
 */
#include "mappa_colori.h"

#include "comando.h"

#include <charconv>
#include <string>
#include <teliera/testo.h>
#include <vector>

namespace teliera::app {

MappaColori LeggiMappa(std::string_view opzione, std::string_view valore) {
    MappaColori mappa;
    const auto sbagliata = [&](const std::string& perche) {
        return ErroreUso(std::string(opzione) + ": " + perche + " (si attende A=r,g,b,...)");
    };
    std::vector<std::string_view> parti;
    for (std::size_t inizio = 0;;) {
        const std::size_t virgola = valore.find(',', inizio);
        // On the last piece `virgola` is npos and substr stops at the end of the text. An empty
        // text still gives one empty piece.
        parti.push_back(valore.substr(inizio, virgola - inizio));
        if (virgola == std::string_view::npos)
            break;
        inizio = virgola + 1;
    }
    // Keeps parti[i + 1] and parti[i + 2] in range below; the single piece of an empty text stops
    // here too.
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
            // from_chars stops at the first character that is no digit, so "12x" reads 12 and only
            // `fine` shows the rest.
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

} // namespace teliera::app
