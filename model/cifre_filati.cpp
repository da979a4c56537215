#include "cifre_filati.h"

#include <charconv>
#include <cmath>

namespace teliera {

std::string NumeroBreve(double v) {
    // Never an exponent, which the readers refuse: 100000 is not written "1e+05", nor 0.0001
    // "1e-04". The largest double takes 309 digits.
    char cifre[400];
    const auto [fine, errore] =
        std::to_chars(cifre, cifre + sizeof cifre, v, std::chars_format::fixed);
    return std::string(cifre, errore == std::errc() ? fine : cifre);
}

std::optional<double> LeggiPrezzoBreve(std::string_view testo) {
    if (testo.empty() || !(testo[0] >= '0' && testo[0] <= '9'))
        return std::nullopt;
    double v = 0;
    const char* fine = testo.data() + testo.size();
    const auto [dove, errore] = std::from_chars(testo.data(), fine, v, std::chars_format::fixed);
    if (errore != std::errc() || dove != fine || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace teliera
