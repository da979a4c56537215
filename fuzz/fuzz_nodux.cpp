// libFuzzer target of the NODUX reader and of the compression: any text either reads into a
// note or stops at a column inside it, and what the note writes reads back to the same text;
// any text of colours compresses into a note whose expansion is that text, never longer in
// NODUX than its runs written one by one.

#include <teliera/model.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Controlla(bool vero) {
    if (!vero)
        std::abort();
}

// The plain run form of an ASCII text: each run an entry, runs past 32767 split.
std::size_t FormaACorse(std::string_view s) {
    std::size_t lunghezza = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == s[i])
            ++j;
        for (std::size_t n = j - i; n > 0;) {
            const std::size_t voce = n < 32767 ? n : 32767;
            lunghezza += std::to_string(voce).size() + 1;
            n -= voce;
        }
        i = j;
    }
    return lunghezza;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    try {
        teliera::GruppoPtr nota = teliera::LeggiNODUX(testo);
        const std::string nodux = nota->ToNODUX();
        Controlla(teliera::LeggiNODUX(nodux)->ToNODUX() == nodux);
        try {
            nota->Totali();
        } catch (const teliera::ErroreOverflow&) {
        }
    } catch (const teliera::ErroreColonna& e) {
        Controlla(e.Colonna() >= 1 && e.Colonna() <= dimensione + 1);
    }

    try {
        teliera::GruppoPtr compressa = teliera::Comprimi(testo);
        Controlla(compressa->Sviluppo() == testo);
        const std::string nodux = compressa->ToNODUX();
        Controlla(teliera::LeggiNODUX(nodux)->Sviluppo() == testo);
        bool ascii = true;
        for (unsigned char c : testo)
            ascii = ascii && c < 0x80;
        if (ascii)
            Controlla(nodux.size() <= FormaACorse(testo));
    } catch (const teliera::ErroreColonna&) {
    }
    return 0;
}
