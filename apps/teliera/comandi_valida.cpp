#include "comandi_valida.h"
#include "ingresso.h"

#include <teliera/verifica_xml.h>

namespace teliera::app {

void EseguiValida(Argomenti argomenti, std::string& uscita) {
    const std::string_view percorso = PercorsoUnico(argomenti);
    const std::string testo = LeggiTesto(percorso);
    // The same refusals, in the same words, as every command that reads a note.
    LeggiNotaDaTesto(percorso, testo);
    const std::string nome = NomeIngresso(percorso);
    std::vector<VoceSaltata> saltate;
    try {
        saltate = VociSaltate(testo);
    } catch (const Errore& e) {
        throw Errore(nome + ": " + e.what());
    }
    for (const VoceSaltata& v : saltate)
        uscita += nome + ':' + std::to_string(v.dove.riga) + ':' + std::to_string(v.dove.colonna) +
                  ": " + v.cosa + " saltato\n";
    if (!saltate.empty())
        Esito() = 1;
}

} // namespace teliera::app
