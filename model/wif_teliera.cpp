/*
 * Turns a note's data into key and value pairs and back, with the same key names and version text
 * in both directions. A datum that is unset or empty gets no key, and a missing key leaves its
 * field at the default.
 */
#include "wif_teliera.h"
#include "wif_filati.h"

#include <teliera/errore.h>

namespace teliera {

namespace {

constexpr std::string_view VERSIONE = "1";

std::string ChiaveNodux(OrditoTramaEnum lato) {
    return lato == OrditoTramaEnum::trama ? "Trama" : "Ordito";
}

// Null when the key is missing; a repeat throws with the line of the second occurrence.
const VoceIni* Unica(const SezioneIni& s, std::string_view chiave) {
    const auto trovate = s.Trova(chiave);
    if (trovate.size() > 1)
        throw Errore(std::string(chiave) + " ripetuto alla riga " +
                     std::to_string(trovate[1]->riga));
    return trovate.empty() ? nullptr : trovate[0];
}

} // namespace

std::vector<std::pair<std::string, std::string>> VociSezioneTeliera(const DatiTeliera& dati,
                                                                    OrditoTramaEnum lato) {
    std::vector<std::pair<std::string, std::string>> voci;
    voci.emplace_back("Versione", VERSIONE);
    if (dati.nodux)
        voci.emplace_back(ChiaveNodux(lato), *dati.nodux);
    if (!dati.filati.empty())
        voci.emplace_back("TabellaFilati", ScriviFilatiWIF(dati.filati));
    if (!dati.articolo.Vuoto())
        voci.emplace_back("Articolo", ScriviArticoloWIF(dati.articolo));
    return voci;
}

DatiTeliera LeggiSezioneTeliera(const SezioneIni& sezione, OrditoTramaEnum lato) {
    const VoceIni* versione = Unica(sezione, "Versione");
    // Compared as text before any datum is decoded, so "01" is refused just as a missing key is.
    if (!versione || versione->valore != VERSIONE)
        throw Errore("Versione " + std::string(versione ? versione->valore : "mancante") +
                     " non nota");
    DatiTeliera dati;
    // A section written for the other side holds its note under the other key: nodux then stays
    // unset and nothing is thrown.
    if (const VoceIni* v = Unica(sezione, ChiaveNodux(lato)))
        dati.nodux = std::string(v->valore);
    if (const VoceIni* v = Unica(sezione, "TabellaFilati"))
        dati.filati = LeggiFilatiWIF(v->valore);
    if (const VoceIni* v = Unica(sezione, "Articolo"))
        dati.articolo = LeggiArticoloWIF(v->valore);
    return dati;
}

} // namespace teliera
