/*
 * Wraps a text in place by greedy fitting: words split at spaces gather on a line until the next
 * one, measured by the surface together with the line so far, would pass the limit.
 */
#include <teliera/stampa.h>

namespace teliera {

void SpezzaTesto(Surface& Dest, std::string& Testo, float X, float Larghezza) {
    if (Testo.empty())
        return;
    if (Larghezza == -1)
        Larghezza = Dest.ScaleWidth();
    std::string risultato;
    std::string riga;
    std::size_t inizio = 0;
    bool primo = true;
    // The bound is inclusive so that a trailing space still yields its last, empty word; after it
    // inizio is size + 1, which ends the loop.
    while (inizio <= Testo.size()) {
        std::size_t fine = Testo.find(' ', inizio);
        if (fine == std::string::npos)
            fine = Testo.size();
        const std::string_view parola(Testo.data() + inizio, fine - inizio);
        std::string pezzo = primo ? std::string(parola) : " " + std::string(parola);
        if (X + Dest.TextWidth(riga + pezzo) > Larghezza) {
            risultato += "\r\n";
            risultato += parola;
            riga = parola;
        } else {
            risultato += pezzo;
            riga += pezzo;
        }
        primo = false;
        inizio = fine + 1;
    }
    const std::size_t a = risultato.find_first_not_of(' ');
    if (a == std::string::npos) {
        Testo.clear();
        return;
    }
    Testo = risultato.substr(a, risultato.find_last_not_of(' ') - a + 1);
}

} // namespace teliera
