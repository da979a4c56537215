/*
 * Turns a column counted over chosen code points into a line and column of the whole text, and
 * drops a leading byte order mark.
 */
#include "posizione_testo.h"

#include <teliera/testo.h>

namespace teliera::app {

std::string_view SenzaBOM(std::string_view testo) {
    if (testo.starts_with("\xEF\xBB\xBF"))
        testo.remove_prefix(3);
    return testo;
}

std::string Posizione(std::string_view testo, std::size_t colonna, bool (*tenuto)(char)) {
    std::size_t riga = 1, colonnaFile = 1, contati = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (Continuazione(c))
            continue; // inside a code point
        if (tenuto(c) && ++contati == colonna)
            break;
        // In CR LF the CR counts as a column and only the LF ends the line, so "\r\n" is one
        // break.
        if (c == '\n' || (c == '\r' && (i + 1 == testo.size() || testo[i + 1] != '\n'))) {
            ++riga;
            colonnaFile = 1;
        } else {
            ++colonnaFile;
        }
    }
    return "riga " + std::to_string(riga) + ", colonna " + std::to_string(colonnaFile);
}

bool OgniCarattere(char) {
    return true;
}

} // namespace teliera::app
