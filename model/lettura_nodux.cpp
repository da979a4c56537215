// Reading a note back from its NODUX notation.

#include "caratteri.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/numeri.h>

#include <vector>

namespace teliera {

namespace {

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// Reads the text one code point at a time, keeping the column for the errors. The groups that
// are open stand on a stack, so deep nesting costs no recursion.
class Lettore {
public:
    explicit Lettore(std::string_view testo) : testo_(testo) {}

    GruppoPtr Leggi() {
        auto radice = Gruppo::Nuovo();
        std::vector<GruppoPtr> aperti{radice};
        for (;;) {
            while (!Fine() && testo_[pos_] == ' ')
                Avanza();
            if (Fine()) {
                if (aperti.size() > 1)
                    Errore("')'");
                return radice;
            }
            const char32_t c = Corrente();
            const GruppoPtr qui = aperti.back();
            if (c == U'(') {
                // Levels counted as the XML reader counts them: the note is level 1.
                if (aperti.size() + 1 > static_cast<std::size_t>(Gruppo::LimiteAnnidamento))
                    Errore("al massimo " + std::to_string(Gruppo::LimiteAnnidamento - 1) +
                           " gruppi annidati");
                // Taken in before it fills, so that adding it walks an empty group.
                auto g = Gruppo::Nuovo();
                qui->AggiungiGruppo(g);
                aperti.push_back(g);
                Avanza();
            } else if (c == U')') {
                if (aperti.size() == 1)
                    Errore("un numero, un colore o '('");
                Avanza();
                if (Fine() || testo_[pos_] != '*')
                    Errore("'*'");
                Avanza();
                if (Fine() || !(Cifra(testo_[pos_]) || testo_[pos_] == '-'))
                    Errore("un numero");
                qui->SetRipetizione(Numero());
                // "()*3" is what a group writes whose items write nothing; an empty group
                // would write nothing at all, so one stands inside to keep the text.
                if (qui->Dimensione() == 0)
                    qui->AggiungiGruppo(Gruppo::Nuovo());
                aperti.pop_back();
            } else if (Cifra(testo_[pos_]) || c == U'-') {
                const int16_t n = Numero();
                if (Fine() || !CarattereColore(Corrente()))
                    Errore("un colore");
                Voce(*qui, n);
            } else if (CarattereColore(c)) {
                Voce(*qui, 1);
            } else {
                Errore(aperti.size() == 1 ? "un numero, un colore o '('"
                                          : "un numero, un colore, '(' o ')'");
            }
        }
    }

private:
    bool Fine() const { return pos_ >= testo_.size(); }

    // The code point at pos_; malformed UTF-8 stops the reading here.
    char32_t Corrente() {
        if (letto_ != pos_) {
            cp_ = LeggiUTF8(testo_, pos_);
            letto_ = pos_;
        }
        if (cp_.byte == 0)
            Errore("un carattere UTF-8 valido");
        return cp_.valore;
    }

    void Avanza() {
        Corrente();
        pos_ += cp_.byte;
        ++colonna_;
    }

    // An optional minus sign and digits, within 16 bits.
    int16_t Numero() {
        const std::size_t colonna = colonna_, inizio = pos_;
        if (testo_[pos_] == '-')
            Avanza();
        if (Fine() || !Cifra(testo_[pos_]))
            Errore("una cifra");
        while (!Fine() && Cifra(testo_[pos_]))
            Avanza();
        try {
            return toInt16(testo_.substr(inizio, pos_ - inizio));
        } catch (const ErroreOverflow&) {
            throw ErroreColonna(colonna, "un numero tra -32768 e 32767");
        }
    }

    // The entry of `n` threads of the colour at pos_, kept as written.
    void Voce(Gruppo& g, int16_t n) {
        Corrente();
        g.AggiungiNuovoFilo(n, std::string(testo_.substr(pos_, cp_.byte)));
        Avanza();
    }

    [[noreturn]] void Errore(const std::string& atteso) const {
        throw ErroreColonna(colonna_, atteso);
    }

    std::string_view testo_;
    std::size_t pos_ = 0;
    std::size_t colonna_ = 1;
    std::size_t letto_ = std::string_view::npos; // where cp_ was decoded
    CodePoint cp_;
};

} // namespace

GruppoPtr LeggiNODUX(std::string_view testo) {
    return Lettore(testo).Leggi();
}

} // namespace teliera
