// libFuzzer target of the note reader: any text either reads into a note or raises Errore;
// whatever note comes out can be written in every form, and what is written reads again
// without error.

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
    nota->ToNODUX();
    if (nota->LunghezzaSviluppo() <= (1u << 20))
        nota->Sviluppo();
    // An exception here escapes and counts as a crash: the writer must give a readable note.
    teliera::LeggiNota(nota->ToXML())->ToXML();
    return 0;
}
