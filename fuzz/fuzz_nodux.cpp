// libFuzzer target of the NODUX reader and of the compression: any text either reads into a
// note or stops at a column inside it, and what the note writes reads back to the same text;
// any text of colours compresses into a note whose expansion is that text, never longer in
// NODUX than its runs written one by one.

#include "forma_a_corse.h"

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
            Controlla(nodux.size() <= test::FormaACorse(testo));
    } catch (const teliera::ErroreColonna&) {
    }
    return 0;
}
