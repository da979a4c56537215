#include "comandi_nota.h"
#include "ingresso.h"
#include "uscita_standard.h"

#include <teliera/forme_fedeli.h>

namespace teliera::app {

void EseguiNodux(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) {
        // A text that would read back to another note is no NODUX of this one.
        VerificaNODUXFedele(nota);
        nota.ScriviNODUX(uscita);
    });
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
    // The XML is about as long as the file it came from: it goes out in pieces once the note
    // has read, instead of beside the note whole. Writing it raises nothing but the failures of
    // standard output (and of memory), which name no input; an XML that would read back to
    // another note is refused first, naming the input.
    const Gruppo* letta = nullptr;
    ConNota(argomenti, [&](const Gruppo& nota) {
        VerificaXMLFedele(nota);
        letta = &nota;
    });
    ScriviXMLFedele(*letta, ScriviSuUscita);
    uscita += '\n';
}

} // namespace teliera::app
