#include "comandi_nota.h"
#include "ingresso.h"

namespace teliera::app {

void EseguiNodux(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) { nota.ScriviNODUX(uscita); });
    uscita += '\n';
}

void EseguiSviluppo(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) { uscita = nota.Sviluppo(); });
    uscita += '\n';
}

void EseguiXML(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) { nota.ScriviXML(uscita); });
    uscita += '\n';
}

} // namespace teliera::app
