/*
 * Quotes text for messages, cutting long input between characters.
 */
#include "citazione.h"

#include <teliera/testo.h>

namespace teliera {

std::string Citazione(std::string_view testo) {
    constexpr std::size_t massimo = 40;
    // Bytes count, not characters: 21 two-byte letters make 42 and are cut.
    if (testo.size() <= massimo)
        return "\"" + std::string(testo) + "\"";
    return "\"" + std::string(testo.substr(0, InizioCarattere(testo, massimo))) + "…\"";
}

} // namespace teliera
