#include "comandi_nota.h"
#include "ingresso.h"

namespace teliera::app {

void EseguiNodux(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) { nota.ScriviNODUX(uscita); });
    uscita += '\n';
}

void EseguiSviluppo(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) {
        // Room for the newline too: the expansion can fill most of the memory, and a newline
        // added past its exact size would copy it all.
        if (const uint64_t n = nota.LunghezzaSviluppo(); n <= Gruppo::LimiteSviluppo)
            uscita.reserve(n + 1);
        nota.ScriviSviluppo(uscita);
    });
    uscita += '\n';
}

void EseguiXML(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) { nota.ScriviXML(uscita); });
    uscita += '\n';
}

} // namespace teliera::app
