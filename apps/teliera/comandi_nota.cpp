#include "comandi_nota.h"
#include "ingresso.h"

#include <teliera/gruppo.h>

namespace teliera::app {

void EseguiNodux(Argomenti argomenti, std::string& uscita) {
    LeggiNotaDa(argomenti)->ScriviNODUX(uscita);
    uscita += '\n';
}

void EseguiSviluppo(Argomenti argomenti, std::string& uscita) {
    uscita = LeggiNotaDa(argomenti)->Sviluppo();
    uscita += '\n';
}

void EseguiXML(Argomenti argomenti, std::string& uscita) {
    LeggiNotaDa(argomenti)->ScriviXML(uscita);
    uscita += '\n';
}

} // namespace teliera::app
