#include "comandi_nota.h"
#include "comando.h"

namespace teliera::app {

std::span<const Comando> Comandi() {
    static constexpr Comando tabella[] = {
        {"nodux", "[FILE]", "la notazione NODUX della nota", EseguiNodux},
        {"sviluppo", "[FILE]", "lo sviluppo della nota, un colore per filo", EseguiSviluppo},
        {"xml", "[FILE]", "la nota riscritta in XML", EseguiXML},
    };
    return tabella;
}

} // namespace teliera::app
