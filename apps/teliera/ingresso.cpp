#include "ingresso.h"

#include "valori_opzioni.h"

#include <teliera/lettura_file.h>
#include <teliera/xml.h>

#include <unistd.h>

#include <vector>

namespace teliera::app {

std::string NomeIngresso(std::string_view percorso) {
    return percorso == "-" ? std::string("stdin") : std::string(percorso);
}

std::string& IngressoLetto() {
    static std::string nome;
    return nome;
}

std::string LeggiTesto(std::string_view percorso) {
    IngressoLetto() = NomeIngresso(percorso);
    // No note is longer than its expansion may be; past that the input is no note, or endless.
    if (percorso == "-")
        return LeggiDescrittore(STDIN_FILENO, NomeIngresso(percorso), Gruppo::LimiteSviluppo);
    return LeggiFile(std::string(percorso), Gruppo::LimiteSviluppo);
}

namespace {

// Every note read stays till the program ends: a command reads one or two and ends soon after,
// and taking back a large note's memory at once with the process is much quicker than freeing
// its items one by one, a tenth of what `nodux` costs on a note of 10 MB. Held through a
// pointer that is never deleted, the notes stay reachable for a leak checker.
const GruppoPtr& Tieni(GruppoPtr nota) {
    static auto* const tenute = new std::vector<GruppoPtr>;
    return tenute->emplace_back(std::move(nota));
}

} // namespace

std::string_view PercorsoUnico(Argomenti argomenti) {
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();)
        if (const std::string_view a = opzioni.Prossimo(); a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
    if (argomenti.size() > 1)
        throw ErroreUso("troppi argomenti: un solo FILE alla volta");
    return argomenti.empty() ? std::string_view("-") : argomenti[0];
}

GruppoPtr LeggiNotaDa(Argomenti argomenti) {
    const std::string_view percorso = PercorsoUnico(argomenti);
    return LeggiNotaDaTesto(percorso, LeggiTesto(percorso));
}

GruppoPtr LeggiNotaDaTesto(std::string_view percorso, const std::string& testo) {
    // An empty input is the empty note; blanks alone are neither that nor XML, and the parser
    // would only say that the root is missing at some line.
    if (!testo.empty() && testo.find_first_not_of(" \t\r\n") == std::string::npos)
        throw Errore(NomeIngresso(percorso) + ": solo spazi e righe vuote, nessuna nota XML");
    try {
        return Tieni(LeggiNota(testo));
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
