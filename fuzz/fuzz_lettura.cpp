// libFuzzer target of the note reader: any text either reads into a note or raises Errore;
// whatever note comes out can be written, and what is written reads again without error.

#include <teliera/model.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    teliera::GruppoPtr nota;
    try {
        nota = teliera::LeggiNota(testo);
    } catch (const teliera::Errore&) {
        return 0;
    }
    const std::string xml = nota->ToXML();
    const std::string nodux = nota->ToNODUX();
    if (nota->LunghezzaSviluppo() <= (1u << 20))
        nota->Sviluppo();
    // An exception here escapes and counts as a crash: the writer must give a readable note.
    const teliera::GruppoPtr letta = teliera::LeggiNota(xml);
    (void)letta->ToXML();
    (void)nodux;
    return 0;
}
