/*
 * Cuts the text at commas, mends the pieces that a decimal comma had split, and only then divides
 * each piece into colour and value. Entries are checked one by one in text order, so the first bad
 * one is reported and no partial list is returned.
 */
#include "voci_colore.h"

#include <teliera/errore.h>
#include <teliera/testo.h>

#include <algorithm>
#include <set>

namespace teliera {

namespace {

std::string_view SenzaBlanchi(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The pieces between commas, a piece that follows a digit and starts with one joined back as
// the fraction of a decimal comma ("48,5Nm").
std::vector<std::string> Pezzi(std::string_view testo) {
    std::vector<std::string> pezzi;
    for (std::size_t inizio = 0; inizio <= testo.size();) {
        // After the last comma this is the end of the text, and the step past it ends the loop. A
        // trailing comma still yields an empty piece, which VociColore refuses.
        const std::size_t virgola = std::min(testo.find(',', inizio), testo.size());
        const std::string_view pezzo = testo.substr(inizio, virgola - inizio);
        // In "B=48,5Nm" the piece "5Nm" rejoins "B=48"; in "A=30,1=20" the '=' keeps "1=20" an
        // entry of its own.
        const bool decimale = !pezzi.empty() && !pezzo.empty() && CifraASCII(pezzo.front()) &&
                              !pezzi.back().empty() && CifraASCII(pezzi.back().back()) &&
                              pezzo.find('=') == std::string_view::npos;
        if (decimale)
            pezzi.back() += "," + std::string(pezzo);
        else
            pezzi.emplace_back(pezzo);
        inizio = virgola + 1;
    }
    return pezzi;
}

} // namespace

std::vector<std::pair<std::string, std::string>> VociColore(std::string_view testo,
                                                            std::string_view esempio) {
    std::vector<std::pair<std::string, std::string>> voci;
    // Pezzi gives one empty piece even for empty text, and the loop would refuse it.
    if (SenzaBlanchi(testo).empty())
        return voci;
    std::set<std::string> visti;
    for (const std::string& pezzo : Pezzi(testo)) {
        // The first '=' divides; a later one stays in the value.
        const std::size_t uguale = pezzo.find('=');
        const std::string_view colore =
            SenzaBlanchi(std::string_view(pezzo).substr(0, std::min(uguale, pezzo.size())));
        const std::string_view valore =
            uguale == std::string::npos ? std::string_view()
                                        : SenzaBlanchi(std::string_view(pezzo).substr(uguale + 1));
        if (uguale == std::string::npos || colore.empty() || valore.empty())
            throw Errore(TestoCitato(pezzo) + " non e' colore=valore (si attende " +
                         std::string(esempio) + ")");
        if (!visti.emplace(colore).second)
            throw Errore(TestoCitato(colore) + " ripetuto");
        voci.emplace_back(colore, valore);
    }
    return voci;
}

} // namespace teliera
