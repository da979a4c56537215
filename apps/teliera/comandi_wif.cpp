#include "comandi_wif.h"

#include "ingresso.h"
#include "mappa_colori.h"

#include <teliera/wif.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace teliera::app {

namespace {

struct Opzioni {
    std::vector<std::string_view> file;
    OrditoTramaEnum lato = OrditoTramaEnum::Ordito;
    MappaColori colori;
    std::optional<std::string> uscita;
};

Opzioni LeggiOpzioni(Argomenti argomenti, std::string_view opzioneColori) {
    Opzioni o;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string_view a = argomenti[i];
        const auto valore = [&]() -> std::string_view {
            if (i + 1 >= argomenti.size())
                throw ErroreUso("manca il valore di " + std::string(a));
            return argomenti[++i];
        };
        if (a == "--trama")
            o.lato = OrditoTramaEnum::trama;
        else if (a == opzioneColori)
            o.colori = LeggiMappa(a, valore(), opzioneColori == "--lettere");
        else if (a == "-o" && opzioneColori == "--colori")
            o.uscita = std::string(valore());
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (o.file.size() > 1)
        throw ErroreUso("troppi argomenti: un solo FILE alla volta");
    return o;
}

std::string Colore(const ColoreRGB& c) {
    return std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b);
}

// Written beside the target and moved there only when complete, so a failure leaves no half
// file under the name asked for.
void ScriviFile(const std::string& percorso, const std::string& testo) {
    const std::string parziale = percorso + ".parziale";
    {
        errno = 0;
        std::ofstream f(parziale, std::ios::binary | std::ios::trunc);
        if (f)
            f.write(testo.data(), static_cast<std::streamsize>(testo.size()));
        if (f)
            f.close();
        if (!f) {
            const int motivo = errno;
            std::error_code ignorato;
            std::filesystem::remove(parziale, ignorato);
            throw Errore(percorso + ": " +
                         (motivo ? std::strerror(motivo) : "impossibile scrivere il file"));
        }
    }
    std::error_code errore;
    std::filesystem::rename(parziale, percorso, errore);
    if (errore) {
        std::error_code ignorato;
        std::filesystem::remove(parziale, ignorato);
        throw Errore(percorso + ": " + errore.message());
    }
}

} // namespace

void EseguiWifNota(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, "--lettere");
    if (o.file.empty())
        throw ErroreUso("manca FILE.wif");
    const std::string testo = LeggiTesto(o.file[0]);
    NotaWIF letta;
    try {
        letta = LeggiWIF(testo, o.lato, o.colori);
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(o.file[0]) + ": " + e.what());
    }
    letta.nota->ScriviXML(uscita);
    uscita += '\n';
    for (const auto& [lettera, colore] : letta.mappa)
        Avvisi() += "# " + lettera + '=' + Colore(colore) + '\n';
}

void EseguiNotaWif(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti, "--colori");
    if (!o.uscita)
        throw ErroreUso("manca -o OUT.wif");
    std::string wif;
    ConNota(o.file, [&](const Gruppo& nota) { wif = ScriviWIF(nota, o.lato, o.colori); });
    if (*o.uscita == "-")
        uscita = std::move(wif);
    else
        ScriviFile(*o.uscita, wif);
}

} // namespace teliera::app
