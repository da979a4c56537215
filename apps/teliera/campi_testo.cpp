#include "campi_testo.h"

#include <charconv>

namespace teliera::app {

std::string Decimali(double v, int decimali) {
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, decimali);
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

std::string Campo(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

} // namespace teliera::app
