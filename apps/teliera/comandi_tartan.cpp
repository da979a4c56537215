/*
 * Turns a tartan threadcount into a note's XML, and a note back into a threadcount. For the first,
 * the options are parsed, the one free argument is taken as a file or as the threadcount itself,
 * and the warp or weft built from it goes to the output, with the letters in the notices. The
 * other direction is one conversion inside ConNota, which puts the input's name before its errors.
 */
#include "comandi_tartan.h"

#include "ingresso.h"
#include "posizione_testo.h"
#include "valori_opzioni.h"

#include <teliera/gruppo.h>
#include <teliera/tartan.h>
#include <teliera/testo.h>

#include <filesystem>
#include <map>
#include <optional>

namespace teliera::app {

namespace {

struct Opzioni {
    // Optional, so that an empty argument still counts as given and only a missing one is refused.
    std::optional<std::string_view> sorgente;
    PivotTartan pivot = PivotTartan::intero;
    bool trama = false;
    std::map<std::string, std::string> lettere;
};

// "LG=H,DB=Q": each code, '=', and its letter.
std::map<std::string, std::string> LeggiLettere(std::string_view opzione, std::string_view valore) {
    std::map<std::string, std::string> lettere;
    for (std::size_t inizio = 0;;) {
        // Without a further comma the length below is huge and substr stops at the end. In
        // "LG=H,DB=Q" the comma at 4 gives "LG=H", then the search from 5 finds none and gives
        // "DB=Q". An empty value or a trailing comma leaves an empty part, which is refused.
        const std::size_t virgola = valore.find(',', inizio);
        const std::string_view parte = valore.substr(inizio, virgola - inizio);
        const std::size_t uguale = parte.find('=');
        if (uguale == std::string_view::npos || uguale == 0)
            throw ErroreUso(std::string(opzione) + ": \"" + std::string(parte) +
                            "\" non e' CODICE=LETTERA (si attende LG=H,...)");
        // emplace keeps the first entry, so its false result is what reveals a code given twice.
        if (!lettere.emplace(parte.substr(0, uguale), parte.substr(uguale + 1)).second)
            throw ErroreUso(std::string(opzione) + ": \"" + std::string(parte.substr(0, uguale)) +
                            "\" ripetuto");
        if (virgola == std::string_view::npos)
            return lettere;
        inizio = virgola + 1;
    }
}

Opzioni LeggiOpzioni(Argomenti argomenti) {
    Opzioni o;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (a == "--trama") {
            o.trama = true;
        } else if (a == "--pivot") {
            const std::string_view v = opzioni.Valore();
            if (v != "intero" && v != "mezzo")
                throw ErroreUso("--pivot: \"" + std::string(v) + "\" non e' intero o mezzo");
            o.pivot = v == "mezzo" ? PivotTartan::mezzo : PivotTartan::intero;
        } else if (a == "--lettere") {
            // A second --lettere replaces the whole map of the first; the two are not merged.
            o.lettere = LeggiLettere(a, opzioni.Valore());
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is one character long, so it passes on as the source and means standard
            // input.
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        } else if (o.sorgente) {
            throw ErroreUso("troppi argomenti: un solo threadcount alla volta");
        } else {
            o.sorgente = a;
        }
    }
    if (!o.sorgente)
        throw ErroreUso("manca il threadcount (un testo o un FILE)");
    return o;
}

} // namespace

void EseguiTartanNota(Argomenti argomenti, std::string& uscita) {
    const Opzioni o = LeggiOpzioni(argomenti);
    std::error_code ec;
    // An existing file wins over a threadcount spelled the same. With the error code, a text that
    // cannot be looked up as a path gives false instead of throwing, and is read as a threadcount.
    const bool file = *o.sorgente == "-" || std::filesystem::exists(*o.sorgente, ec);
    const std::string contenuto = file ? LeggiTesto(*o.sorgente) : std::string(*o.sorgente);
    // A view into `contenuto`, which must outlive it; error positions are counted in this text,
    // after any BOM.
    const std::string_view testo = SenzaBOM(contenuto);
    const std::string nome = file ? NomeIngresso(*o.sorgente) + ": " : std::string();
    NotaTartan nota;
    try {
        nota = NotaDaTartan(LeggiTartan(testo, o.pivot), o.lettere);
    } catch (const ErroreColonna& e) {
        // One word that does not read may well be a file name mistyped.
        const bool parola = !file && testo.find_first_of(" ,\t\r\n") == std::string_view::npos;
        throw Errore(nome + "threadcount non valido alla " +
                     Posizione(testo, e.Colonna(), OgniCarattere) + ": si attende " + e.Atteso() +
                     (parola ? " (e nessun file ha questo nome)" : ""));
    } catch (const Errore& e) {
        throw Errore(nome + e.what());
    }
    (o.trama ? nota.trama : nota.ordito)->ScriviXML(uscita);
    uscita += '\n';
    for (const auto& [codice, lettera] : nota.lettere)
        Avvisi() += "# " + CodiceTartanScritto(codice) + '=' + lettera + '\n';
}

void EseguiNotaTartan(Argomenti argomenti, std::string& uscita) {
    ConNota(argomenti, [&](const Gruppo& nota) { uscita = ScriviTartan(nota) + '\n'; });
}

} // namespace teliera::app
