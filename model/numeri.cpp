#include <teliera/errore.h>
#include <teliera/numeri.h>
#include <teliera/testo.h>

#include <cmath>
#include <limits>
#include <string>

namespace teliera {

int16_t checked16(int64_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw ErroreOverflow(std::to_string(v) + " esce da -32768..32767");
    return static_cast<int16_t>(v);
}

int64_t roundHalfEven(double v) {
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double limite = 9223372036854775808.0;
    if (!std::isfinite(v) || v >= limite || v < -limite)
        throw ErroreOverflow(std::to_string(v) + " non sta in un intero");
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int64_t>(std::nearbyint(v));
}

int16_t round16(double v) {
    return checked16(roundHalfEven(v));
}

int32_t round32(double v) {
    const int64_t r = roundHalfEven(v);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw ErroreOverflow(std::to_string(r) + " esce dai 32 bit");
    return static_cast<int32_t>(r);
}

int16_t toInt16(std::string_view testo) {
    // The common count, a few digits alone, read straight away: nothing to trim or round, and
    // four digits stay in range.
    if (testo.size() - 1 < 4) {
        int v = 0;
        bool cifre = true;
        for (const char c : testo) {
            cifre = cifre && CifraASCII(c);
            v = v * 10 + (c - '0');
        }
        if (cifre)
            return static_cast<int16_t>(v);
    }
    std::size_t i = 0, fine = testo.size();
    while (i < fine && testo[i] == ' ')
        ++i;
    while (fine > i && testo[fine - 1] == ' ')
        --fine;
    bool negativo = false;
    if (i < fine && (testo[i] == '+' || testo[i] == '-'))
        negativo = testo[i++] == '-';

    // The integer part is accumulated exactly; past six significant digits it cannot fit.
    int64_t intero = 0;
    int significative = 0;
    bool cifre = false;
    for (; i < fine && CifraASCII(testo[i]); ++i) {
        cifre = true;
        if (intero != 0 || testo[i] != '0')
            ++significative;
        if (significative <= 6)
            intero = intero * 10 + (testo[i] - '0');
    }
    // The fraction only decides the rounding: below, at or above one half.
    int confronto = 0; // -1 below one half, 0 exactly one half, 1 above
    bool frazione = false;
    if (i < fine && testo[i] == '.') {
        ++i;
        std::size_t primo = i;
        for (; i < fine && CifraASCII(testo[i]); ++i)
            cifre = frazione = true;
        if (frazione) {
            const char c = testo[primo];
            if (c < '5')
                confronto = -1;
            else if (c > '5')
                confronto = 1;
            else {
                confronto = 0;
                for (std::size_t k = primo + 1; k < i; ++k)
                    if (testo[k] != '0')
                        confronto = 1;
            }
        }
    }
    if (!cifre || i != fine)
        throw ErroreConversione("\"" + std::string(testo) + "\" non e' un numero");
    if (significative > 6)
        throw ErroreOverflow(std::string(testo) + " esce da -32768..32767");
    if (frazione) {
        if (confronto > 0 || (confronto == 0 && intero % 2 == 1))
            ++intero;
    }
    return checked16(negativo ? -intero : intero);
}

} // namespace teliera
