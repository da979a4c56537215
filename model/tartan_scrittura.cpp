// Writing the expansion of a note as a tartan threadcount.

#include <teliera/gruppo.h>
#include <teliera/tartan.h>
#include <teliera/testo.h>

#include <cstdint>
#include <vector>

namespace teliera {

namespace {

struct Corsa {
    char lettera;
    uint64_t fili;
    bool operator==(const Corsa&) const = default;
};

std::vector<Corsa> Corse(const std::string& sviluppo) {
    std::vector<Corsa> corse;
    for (std::size_t i = 0; i < sviluppo.size();) {
        const CodePoint cp = LeggiUTF8(sviluppo, i);
        if (cp.byte == 0 || cp.valore < U'A' || cp.valore > U'Z') {
            std::string lettera = cp.byte ? sviluppo.substr(i, cp.byte) : "?";
            throw Errore("tartan: la lettera " + lettera +
                         " non e' un codice: un threadcount ha le lettere A..Z, senza minuscole");
        }
        i += cp.byte;
        const char c = static_cast<char>(cp.valore);
        if (corse.empty() || corse.back().lettera != c)
            corse.push_back({c, 0});
        ++corse.back().fili;
    }
    return corse;
}

// Whether the runs, taken cyclically, mirror around the first run and the one halfway, so that
// the threadcount can start at a pivot and give back the same expansion.
bool Riflesse(const std::vector<Corsa>& corse) {
    const std::size_t m = corse.size();
    if (m < 2 || m % 2 != 0)
        return false;
    for (std::size_t k = 1; k < m / 2; ++k)
        if (!(corse[k] == corse[m - k]))
            return false;
    for (std::size_t k = 0; k <= m / 2; ++k)
        if (corse[k].fili > INT16_MAX)
            return false;
    return true;
}

void Striscia(std::string& out, char lettera, uint64_t fili, bool perno) {
    if (!out.empty())
        out += ' ';
    out += lettera;
    if (perno)
        out += '/';
    out += std::to_string(fili);
}

} // namespace

std::string ScriviTartan(const Gruppo& nota) {
    const std::vector<Corsa> corse = Corse(nota.Sviluppo());
    if (corse.empty())
        throw Errore("tartan: la nota non ha fili");
    std::string out;
    if (Riflesse(corse)) {
        const std::size_t ultima = corse.size() / 2;
        for (std::size_t k = 0; k <= ultima; ++k)
            Striscia(out, corse[k].lettera, corse[k].fili, k == 0 || k == ultima);
        return out;
    }
    // A stripe holds at most a 16-bit count: a longer run goes as several stripes in a row.
    for (const Corsa& c : corse)
        for (uint64_t resto = c.fili; resto > 0;) {
            const uint64_t parte = resto > INT16_MAX ? INT16_MAX : resto;
            Striscia(out, c.lettera, parte, false);
            resto -= parte;
        }
    return out;
}

} // namespace teliera
