// libFuzzer target of the WIF reader and writer: any text either reads into a note or raises
// Errore; the note written back as WIF reads again to the same threads, each of the same colour,
// and with its [TELIERA] section to the same note.

#include <teliera/model.h>
#include <teliera/testo.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Controlla(bool vero) {
    if (!vero)
        std::abort();
}

// The colour of each thread of the note, in thread order.
std::vector<teliera::ColoreRGB> Colori(const teliera::NotaWIF& letta) {
    const std::string sviluppo = letta.nota->Sviluppo();
    std::vector<teliera::ColoreRGB> colori;
    for (std::size_t i = 0; i < sviluppo.size();) {
        std::size_t n = 1;
        while (i + n < sviluppo.size() && teliera::Continuazione(sviluppo[i + n]))
            ++n;
        const auto trovato = letta.mappa.find(sviluppo.substr(i, n));
        Controlla(trovato != letta.mappa.end());
        colori.push_back(trovato->second);
        i += n;
    }
    return colori;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    for (const auto lato : {teliera::OrditoTramaEnum::Ordito, teliera::OrditoTramaEnum::trama}) {
        teliera::NotaWIF letta;
        try {
            letta = teliera::LeggiWIF(testo, lato, {}, true);
        } catch (const teliera::Errore&) {
            continue;
        }
        // An exception here escapes and counts as a crash: what was read must write and read.
        const std::string scritto = teliera::ScriviWIF(*letta.nota, lato, letta.mappa, "oggi");
        const teliera::NotaWIF riletta = teliera::LeggiWIF(scritto, lato, letta.mappa, true);
        Controlla(Colori(riletta) == Colori(letta));
        // With the private section the very note comes back, whose groups it keeps.
        const std::string nodux = letta.nota->ToNODUX();
        const teliera::NotaWIF intera = teliera::LeggiWIF(
            teliera::ScriviWIF(*letta.nota, lato, letta.mappa, "oggi", true), lato, {}, true);
        Controlla(nodux.find(';') != std::string::npos ||
                  (intera.forma == teliera::FormaWIF::teliera && intera.nota->ToNODUX() == nodux));
        Controlla(Colori(intera) == Colori(letta));
    }
    return 0;
}
