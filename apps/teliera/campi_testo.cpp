/*
 * Formats a double in fixed notation through std::to_chars, giving an empty string when the buffer
 * is too small.
 */
#include "campi_testo.h"

#include <charconv>

namespace teliera::app {

std::string Decimali(double v, int decimali) {
    // The largest double has 309 integer digits; sign and point leave room for 89 decimals.
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, decimali);
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

} // namespace teliera::app
