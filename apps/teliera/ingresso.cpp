#include "ingresso.h"

#include <teliera/xml.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace teliera::app {

std::string NomeIngresso(std::string_view percorso) {
    return percorso == "-" ? std::string("stdin") : std::string(percorso);
}

std::string LeggiTesto(std::string_view percorso) {
    const bool standard = percorso == "-";
    std::FILE* f = standard ? stdin : std::fopen(std::string(percorso).c_str(), "rb");
    if (!f)
        throw Errore(NomeIngresso(percorso) + ": " + std::strerror(errno));
    std::string testo;
    char blocco[1 << 16];
    std::size_t letti;
    while ((letti = std::fread(blocco, 1, sizeof blocco, f)) > 0)
        testo.append(blocco, letti);
    const int errore = std::ferror(f) ? errno : 0;
    if (!standard)
        std::fclose(f);
    if (errore)
        throw Errore(NomeIngresso(percorso) + ": " + std::strerror(errore));
    return testo;
}

namespace {

std::string_view PercorsoUnico(Argomenti argomenti) {
    if (argomenti.size() > 1)
        throw ErroreUso("troppi argomenti: un solo FILE alla volta");
    return argomenti.empty() ? std::string_view("-") : argomenti[0];
}

} // namespace

GruppoPtr LeggiNotaDa(Argomenti argomenti) {
    const std::string_view percorso = PercorsoUnico(argomenti);
    const std::string testo = LeggiTesto(percorso);
    try {
        return LeggiNota(testo);
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(percorso) + ": " + e.what());
    }
}

void ConNota(Argomenti argomenti, const std::function<void(const Gruppo& nota)>& usa) {
    const std::string_view percorso = PercorsoUnico(argomenti);
    const GruppoPtr nota = LeggiNotaDa(argomenti);
    try {
        usa(*nota);
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(percorso) + ": " + e.what());
    }
}

} // namespace teliera::app
