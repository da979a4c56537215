/*
 * Walks a command's arguments and converts option values into numbers or yarn data. Prossimo takes
 * an option and remembers its name, and Valore then takes the argument after it and uses that name
 * in its errors. The readers check the characters first and then the conversion, and report bad
 * text as ErroreUso with the option in front.
 */
#include "valori_opzioni.h"

#include "comando.h"

#include <teliera/testo.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace teliera::app {

namespace {

// Keeps out what std::from_chars would take for a double, such as "-1", "inf" or "nan". Several
// dots pass here: for "1.2.3" the conversion stops at the second one, and the caller's end check
// rejects it.
bool Cifre(std::string_view s, bool punto) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (punto && c == '.')))
            return false;
    return true;
}

} // namespace

std::string_view ScorriOpzioni::Prossimo() {
    // Nothing checks the index here, so callers must test Finiti first.
    opzione_ = argomenti_[i_++];
    if (opzione_ == "-h" || opzione_ == "--help")
        throw AiutoChiesto{};
    return opzione_;
}

std::string_view ScorriOpzioni::Valore() {
    if (Finiti())
        throw ErroreUso("manca il valore di " + std::string(opzione_));
    const std::string_view valore = argomenti_[i_++];
    if (valore.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos)
        throw ErroreUso(std::string(opzione_) + ": " + TestoCitato(valore) +
                        " e' vuoto: l'opzione vuole un valore");
    return valore;
}

uint64_t LeggiIntero(std::string_view opzione, std::string_view valore, uint64_t minimo,
                     uint64_t massimo) {
    uint64_t v = 0;
    const auto [fine, errore] = std::from_chars(valore.data(), valore.data() + valore.size(), v);
    // Overflow shows up in `errore`, since `v` then stays 0. Leading zeros are accepted: "007"
    // gives 7.
    if (!Cifre(valore, false) || errore != std::errc() || fine != valore.data() + valore.size() ||
        v < minimo || v > massimo)
        throw ErroreUso(std::string(opzione) + ": " + TestoCitato(valore) +
                        " non e' un numero intero da " + std::to_string(minimo) + " a " +
                        std::to_string(massimo));
    return v;
}

double LeggiDecimale(std::string_view opzione, std::string_view valore) {
    const std::string nome = std::string(opzione) + ": " + TestoCitato(valore);
    if (Cifre(valore, true)) {
        double v = 0;
        const auto [fine, errore] = std::from_chars(valore.data(), valore.data() + valore.size(), v,
                                                    std::chars_format::fixed);
        if (errore == std::errc() && fine == valore.data() + valore.size() && v <= DecimaleMassimo)
            return v;
        if (errore == std::errc::result_out_of_range || v > DecimaleMassimo)
            throw ErroreUso(nome + " e' troppo grande: al massimo " +
                            std::to_string(static_cast<uint64_t>(DecimaleMassimo)));
    }
    // "1e3" fails Cifre because of the 'e' and gets this message; a word without digits, or a lone
    // ".", gets the general one below.
    if (valore.find_first_of("eE") != std::string_view::npos &&
        valore.find_first_of("0123456789") != std::string_view::npos)
        throw ErroreUso(nome + " non si legge: si scrive con le cifre, senza esponente (0 o " +
                        "piu', con il punto per i decimali)");
    throw ErroreUso(nome + " non e' un numero (0 o piu', con il punto per i decimali)");
}

bool OpzioneFilato(std::string_view opzione) {
    return opzione == "--lunghezza" || opzione == "--fili" || opzione == "--sfrido" ||
           opzione == "--titolo";
}

// Any name not tested here is read as --titolo, so call it only when OpzioneFilato has returned
// true.
void LeggiOpzioneFilato(std::string_view opzione, std::string_view valore, DatiFabbisogno& dati) {
    if (opzione == "--lunghezza") {
        dati.Lunghezza = LeggiDecimale(opzione, valore);
    } else if (opzione == "--fili") {
        dati.Fili = LeggiIntero(opzione, valore, 1, std::numeric_limits<uint64_t>::max());
    } else if (opzione == "--sfrido") {
        // Stored as a fraction: "3" becomes 0.03.
        dati.Sfrido = LeggiDecimale(opzione, valore) / 100;
    } else {
        try {
            dati.Titoli = LeggiTitoli(valore);
        } catch (const Errore& e) {
            // Rethrown as ErroreUso so that main exits with status 2, as for other usage errors,
            // and not 1.
            throw ErroreUso(std::string(opzione) + ": " + e.what());
        }
    }
}

} // namespace teliera::app
