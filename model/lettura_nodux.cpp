// Reading a note back from its NODUX notation, into the tree or straight into the note XML.

#include "accoda.h"
#include "cursore_testo.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/numeri.h>
#include <teliera/testo.h>

#include <vector>

namespace teliera {

namespace {

// Reads the text one code point at a time, keeping the column for the errors, and tells `dove`
// what it finds: Apri() at '(', Chiudi(ripetizione) at ")*n", Voce(numero, colore) for an entry.
// Only the depth of the open groups is kept here, so deep nesting costs no recursion.
template <typename Destinazione> class Lettore : CursoreTesto {
public:
    Lettore(std::string_view testo, Destinazione& dove) : CursoreTesto(testo), dove_(dove) {}

    void Leggi() {
        // Levels counted as the XML reader counts them: the note is level 1.
        std::size_t livelli = 1;
        for (;;) {
            while (!Fine() && testo_[pos_] == ' ')
                Avanza();
            if (Fine()) {
                if (livelli > 1)
                    Errore("')'");
                return;
            }
            const char32_t c = Corrente();
            if (c == U'(') {
                if (livelli + 1 > static_cast<std::size_t>(Gruppo::LimiteAnnidamento))
                    Errore("al massimo " + std::to_string(Gruppo::LimiteAnnidamento - 1) +
                           " gruppi annidati");
                dove_.Apri();
                ++livelli;
                Avanza();
            } else if (c == U')') {
                if (livelli == 1)
                    Errore("un numero, un colore o '('");
                Avanza();
                if (Fine() || testo_[pos_] != '*')
                    Errore("'*'");
                Avanza();
                if (Fine() || !(CifraASCII(testo_[pos_]) || testo_[pos_] == '-'))
                    Errore("un numero");
                dove_.Chiudi(Numero());
                --livelli;
            } else if (CifraASCII(testo_[pos_]) || c == U'-') {
                const std::size_t inizio = colonna_;
                const int16_t n = Numero();
                if (Fine() || !CarattereColore(Corrente()))
                    Errore("un colore");
                Voce(n, inizio);
            } else if (CarattereColore(c)) {
                Voce(1, colonna_);
            } else {
                Errore(livelli == 1 ? "un numero, un colore o '('"
                                    : "un numero, un colore, '(' o ')'");
            }
        }
    }

private:
    // An optional minus sign and digits, within 16 bits.
    int16_t Numero() {
        const std::size_t colonna = colonna_, inizio = pos_;
        if (testo_[pos_] == '-')
            Avanza();
        if (Fine() || !CifraASCII(testo_[pos_]))
            Errore("una cifra");
        while (!Fine() && CifraASCII(testo_[pos_]))
            Avanza();
        try {
            return toInt16(testo_.substr(inizio, pos_ - inizio));
        } catch (const ErroreOverflow&) {
            throw ErroreColonna(colonna, "un numero tra -32768 e 32767");
        }
    }

    // The entry of `n` threads of the colour at pos_, kept as written; it starts at `colonna`.
    void Voce(int16_t n, std::size_t colonna) {
        dove_.Voce(n, CarattereCorrente(), colonna);
        Avanza();
    }

    Destinazione& dove_;
};

// Builds the tree: the groups that are open stand on a stack.
class Albero {
public:
    GruppoPtr radice = Gruppo::Nuovo();

    void Apri() {
        // Taken in before it fills, so that adding it walks an empty group.
        auto g = Gruppo::Nuovo();
        aperti_.back()->AggiungiGruppo(g);
        aperti_.push_back(std::move(g));
    }
    void Chiudi(int16_t ripetizione) {
        Gruppo& g = *aperti_.back();
        g.SetRipetizione(ripetizione);
        // "()*3" is what a group writes whose items write nothing; an empty group would write
        // nothing at all, so one stands inside to keep the text.
        if (g.Dimensione() == 0)
            g.AggiungiGruppo(Gruppo::Nuovo());
        aperti_.pop_back();
    }
    void Voce(int16_t n, std::string_view colore, std::size_t) {
        aperti_.back()->AggiungiNuovoFilo(n, std::string(colore));
    }

private:
    std::vector<GruppoPtr> aperti_{radice};
};

// The first reading for the XML: the repeats of the groups in the order they open (a group's
// element comes before its items, its repeat only after them), whether the note holds anything
// at all, and where the first entry of fewer than 1 thread starts (0 for none).
class Ripetizioni {
public:
    std::vector<int16_t> ripetizioni;
    bool vuota = true;
    std::size_t sottoUno = 0;

    void Apri() {
        vuota = false;
        aperti_.push_back(ripetizioni.size());
        ripetizioni.push_back(0);
    }
    void Chiudi(int16_t ripetizione) {
        ripetizioni[aperti_.back()] = ripetizione;
        aperti_.pop_back();
    }
    void Voce(int16_t n, std::string_view, std::size_t colonna) {
        vuota = false;
        if (n < 1 && sottoUno == 0)
            sottoUno = colonna;
    }

private:
    std::vector<std::size_t> aperti_;
};

// The second reading writes what the tree's ScriviXML would write. A group always holds an
// item when it closes (an empty one gets an empty group, which writes nothing), so every group
// writes its element.
class XML {
public:
    XML(const std::vector<int16_t>& ripetizioni,
        const std::function<void(std::string_view)>& scrivi, std::size_t pezzo)
        : ripetizioni_(ripetizioni), scrivi_(scrivi), pezzo_(pezzo) {
        out_.reserve(pezzo + 256);
    }

    void Apri() {
        out_ += "<Gruppo><Ripetizioni>";
        AccodaIntero(out_, ripetizioni_[gruppi_++]);
        out_ += "</Ripetizioni>";
        Svuota(false);
    }
    void Chiudi(int16_t) {
        out_ += "</Gruppo>";
        Svuota(false);
    }
    // A colour is one code point, never a blank: the entry always writes its element.
    void Voce(int16_t n, std::string_view colore, std::size_t) {
        out_ += "<Filo><CodiceFilato>";
        AccodaTesto(out_, colore);
        out_ += "</CodiceFilato>";
        if (n > 1) {
            out_ += "<NumeroFili>";
            AccodaIntero(out_, n);
            out_ += "</NumeroFili>";
        }
        out_ += "</Filo>";
        Svuota(false);
    }

    void Inizio() { out_ += "<?xml version=\"1.0\"?><Nota>"; }
    void Fine() {
        out_ += "</Nota>";
        Svuota(true);
    }

private:
    void Svuota(bool tutto) {
        if (out_.size() >= pezzo_ || (tutto && !out_.empty())) {
            scrivi_(out_);
            out_.clear();
        }
    }

    std::string out_;
    const std::vector<int16_t>& ripetizioni_;
    const std::function<void(std::string_view)>& scrivi_;
    std::size_t pezzo_;
    std::size_t gruppi_ = 0;
};

} // namespace

GruppoPtr LeggiNODUX(std::string_view testo) {
    Albero albero;
    Lettore(testo, albero).Leggi();
    return albero.radice;
}

namespace {

void ScriviXMLDa(std::string_view testo, const std::function<void(std::string_view)>& scrivi,
                 std::size_t pezzo, bool fedele) {
    Ripetizioni prima;
    Lettore(testo, prima).Leggi();
    if (fedele && prima.sottoUno != 0)
        throw ErroreColonna(prima.sottoUno, "un numero di fili da 1 in su: l'XML non scrive "
                                            "un numero sotto 1 e lo rileggerebbe come 1");
    if (prima.vuota)
        return;
    XML xml(prima.ripetizioni, scrivi, pezzo);
    xml.Inizio();
    Lettore(testo, xml).Leggi();
    xml.Fine();
}

} // namespace

void ScriviXMLDaNODUX(std::string_view testo, const std::function<void(std::string_view)>& scrivi,
                      std::size_t pezzo) {
    ScriviXMLDa(testo, scrivi, pezzo, false);
}

void ScriviXMLFedeleDaNODUX(std::string_view testo,
                            const std::function<void(std::string_view)>& scrivi,
                            std::size_t pezzo) {
    ScriviXMLDa(testo, scrivi, pezzo, true);
}

} // namespace teliera
