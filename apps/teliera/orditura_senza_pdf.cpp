// The warping plan's floor sheet where the tool is built without Qt: the text commands only.

#include "comandi_orditura.h"

namespace teliera::app {

void StampaOrdituraPdf(Argomenti, const OpzioniOrditura&, std::string&) {
    throw Errore("orditura -o: questa teliera e' fatta senza Qt e non stampa PDF");
}

} // namespace teliera::app
