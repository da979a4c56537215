// Reading a tartan threadcount into its stripes.

#include "cursore_testo.h"

#include <teliera/numeri.h>
#include <teliera/tartan.h>
#include <teliera/testo.h>

#include <vector>

namespace teliera {

namespace {

bool Lettera(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool Cifra(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool Separatore(char32_t c) {
    return c == U' ' || c == U'\t' || c == U',' || c == U'\r' || c == U'\n';
}

char Maiuscola(char32_t c) {
    return static_cast<char>(c >= U'a' ? c - U'a' + U'A' : c);
}

// A stripe as read, with the columns that its errors name.
struct StrisciaLetta {
    StrisciaTartan striscia;
    std::size_t colonna = 0;      // where the stripe starts
    std::size_t colonnaFili = 0;  // where its count starts
    std::size_t colonnaPerno = 0; // its '/', 0 for none
};

// Reads the text one code point at a time, keeping the column for the errors.
class Lettore : CursoreTesto {
public:
    Lettore(std::string_view testo, PivotTartan pivot) : CursoreTesto(testo), pivot_(pivot) {}

    Tartan Leggi() {
        Tartan t;
        t.ordito = Sett(true);
        if (!Fine()) {
            Avanza(); // the '.' that Sett stopped at
            t.trama = Sett(false);
        }
        return t;
    }

private:
    // The stripes up to the end of the text, or with `puntoAmmesso` up to a '.'.
    SettTartan Sett(bool puntoAmmesso) {
        std::vector<StrisciaLetta> lette;
        for (;;) {
            while (!Fine() && Separatore(Corrente()))
                Avanza();
            if (Fine())
                break;
            if (Corrente() == U'.') {
                if (!puntoAmmesso)
                    Errore("una striscia: la trama segue un solo '.'");
                if (lette.empty())
                    Errore("una striscia dell'ordito prima di '.'");
                break;
            }
            lette.push_back(Striscia());
        }
        if (lette.empty())
            Errore(puntoAmmesso ? "una striscia" : "una striscia della trama dopo '.'");
        return Perni(lette);
    }

    // One stripe: [/]code[/]count[/].
    StrisciaLetta Striscia() {
        StrisciaLetta s;
        s.colonna = colonna_;
        Barra(s);
        if (Fine() || !Lettera(Corrente()))
            Errore("un codice di colore (una lettera), '/', '.' o un separatore");
        while (!Fine() && Lettera(Corrente())) {
            if (s.striscia.codice.size() == 3)
                Errore("un numero: un codice ha al massimo tre lettere");
            s.striscia.codice += Maiuscola(Corrente());
            Avanza();
        }
        Barra(s);
        if (Fine() || !Cifra(Corrente()))
            Errore(s.colonnaPerno ? "un numero" : "un numero o '/'");
        s.colonnaFili = colonna_;
        const std::size_t inizio = pos_;
        while (!Fine() && Cifra(Corrente()))
            Avanza();
        int16_t n = 0;
        try {
            n = toInt16(testo_.substr(inizio, pos_ - inizio));
        } catch (const ErroreOverflow&) {
            throw ErroreColonna(s.colonnaFili, "un numero fino a 32767");
        }
        if (n == 0)
            throw ErroreColonna(s.colonnaFili, "un numero da 1 in su");
        s.striscia.fili = n;
        Barra(s);
        return s;
    }

    // A '/' at the reading position marks the stripe a pivot; a second one is out of place.
    void Barra(StrisciaLetta& s) {
        if (Fine() || Corrente() != U'/')
            return;
        if (s.colonnaPerno)
            Errore("una sola '/' per striscia");
        s.colonnaPerno = colonna_;
        Avanza();
    }

    // Checks that only the first and the last stripe, and then both, are pivots.
    SettTartan Perni(const std::vector<StrisciaLetta>& lette) {
        SettTartan sett;
        const bool primo = lette.front().colonnaPerno != 0;
        const bool ultimo = lette.back().colonnaPerno != 0;
        for (std::size_t k = 1; k + 1 < lette.size(); ++k)
            if (lette[k].colonnaPerno)
                throw ErroreColonna(lette[k].colonnaPerno,
                                    "una striscia senza '/': solo la prima e l'ultima sono perni");
        if (lette.size() == 1 && primo)
            throw ErroreColonna(lette[0].colonnaPerno,
                                "una striscia senza '/': un sett simmetrico ha due perni");
        if (primo && !ultimo)
            throw ErroreColonna(lette.back().colonna,
                                "'/' sull'ultima striscia, perno come la prima");
        if (ultimo && !primo)
            throw ErroreColonna(lette.front().colonna,
                                "'/' sulla prima striscia, perno come l'ultima");
        sett.simmetrico = primo;
        for (const StrisciaLetta& s : lette)
            sett.strisce.push_back(s.striscia);
        if (sett.simmetrico && pivot_ == PivotTartan::mezzo)
            for (std::size_t k : {std::size_t(0), lette.size() - 1}) {
                if (sett.strisce[k].fili > 16383)
                    throw ErroreColonna(lette[k].colonnaFili,
                                        "un numero fino a 16383 per un perno a mezzo");
                sett.strisce[k].fili = int16_t(sett.strisce[k].fili * 2);
            }
        return sett;
    }

    PivotTartan pivot_;
};

} // namespace

Tartan LeggiTartan(std::string_view testo, PivotTartan pivot) {
    return Lettore(testo, pivot).Leggi();
}

} // namespace teliera
