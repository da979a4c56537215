// The reader of the note XML: lenient about letter case, order and unknown elements.

#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/nodux/documento.h>
#include <teliera/nodux/lettore.h>
#include <teliera/numeri.h>
#include <teliera/testo.h>
#include <teliera/xml.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace teliera {

namespace {

// Whether `nome` is `maiuscolo` in any letter case. The names looked for are capital ASCII
// letters only, and clearing bit 5 of a byte gives such a letter exactly from that letter in
// either case, so eight bytes are compared at a time.
bool Nome(std::string_view nome, std::string_view maiuscolo) {
    const std::size_t n = nome.size();
    if (n != maiuscolo.size())
        return false;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, nome.data() + i, 8);
        std::memcpy(&b, maiuscolo.data() + i, 8);
        if ((a & 0xDFDFDFDFDFDFDFDFull) != b)
            return false;
    }
    for (; i < n; ++i)
        if ((static_cast<unsigned char>(nome[i]) & 0xDF) !=
            static_cast<unsigned char>(maiuscolo[i]))
            return false;
    return true;
}

// The text quoted in a message, cut short so a huge element does not make a huge message.
std::string Citato(const std::string& testo) {
    constexpr std::size_t Massimo = 40;
    if (testo.size() <= Massimo)
        return '"' + testo + '"';
    const std::size_t fine = InizioCarattere(testo, Massimo); // no character cut in two
    return '"' + testo.substr(0, fine) + "...\"";
}

[[noreturn]] void NumeroNonValido(const std::string& testo, std::string_view nome,
                                  nodux::Posizione dove, const char* perche) {
    throw ErroreConversione(Citato(testo) + perche + " in <" + std::string(nome) + "> alla riga " +
                            std::to_string(dove.riga) + ", colonna " +
                            std::to_string(dove.colonna));
}

// A count as a 16-bit integer; any failure is a conversion error that names the element and
// its place, found only then.
template <typename Dove>
int16_t Intero(const std::string& testo, std::string_view nome, Dove&& dove) {
    const char* perche = nullptr;
    try {
        return toInt16(testo);
    } catch (const ErroreOverflow&) {
        perche = " esce da -32768..32767";
    } catch (const ErroreConversione&) {
        perche = " non e' un numero";
    }
    NumeroNonValido(testo, nome, dove(), perche);
}

int16_t ValoreIntero(const nodux::Nodo& nodo) {
    return Intero(nodo.nodeTypedValue(), nodo.nodeName(), [&] { return nodo.Dove(); });
}

[[noreturn]] void TroppoAnnidata(std::string_view nome, nodux::Posizione dove) {
    throw Errore("Nota annidata oltre " + std::to_string(Gruppo::LimiteAnnidamento) +
                 " livelli: <" + std::string(nome) + "> alla riga " + std::to_string(dove.riga) +
                 ", colonna " + std::to_string(dove.colonna));
}

using Evento = nodux::LettoreXML::Evento;

// Reads a note straight from the pull reader, element by element, as the Parse of Filo and
// Gruppo read the same elements from a DOM: the two must agree on every document.
class LetturaDiretta {
public:
    explicit LetturaDiretta(nodux::LettoreXML& lettore) : r_(lettore) {}

    // The document's children into the root, as Gruppo::Parse on the document node.
    void Documento(Gruppo& radice) {
        for (Evento e = r_.Prossimo(); e != Evento::Fine; e = r_.Prossimo())
            if (e == Evento::Apertura)
                Figlio(radice, 0);
    }

private:
    struct Aperto {
        std::string_view nome;
        std::size_t offset;
    };

    Aperto Questo() const { return {r_.Nome(), r_.Offset()}; }

    // The content of the element just opened read into `g` at `livello`, up to its end tag.
    void Contenuto(Gruppo& g, int livello) {
        const Aperto elemento = Questo();
        Evento e = r_.Prossimo();
        if (e == Evento::Chiusura)
            return; // no children: nothing to read, whatever the depth
        if (livello > Gruppo::LimiteAnnidamento)
            TroppoAnnidata(elemento.nome, r_.PosizioneDi(elemento.offset));
        for (; e != Evento::Chiusura && e != Evento::Fine; e = r_.Prossimo())
            if (e == Evento::Apertura)
                Figlio(g, livello);
    }

    // The child element just opened, read into `g`, whose own content stands at `livello`.
    void Figlio(Gruppo& g, int livello) {
        const std::string_view nome = r_.Nome();
        if (Nome(nome, "FILO")) {
            FiloPtr f = Filo::Nuovo();
            LeggiFilo(*f);
            g.AggiungiFilo(f);
        } else if (Nome(nome, "GRUPPO")) {
            // Taken in while still empty: the same tree as adding it once read, as a failed
            // reading leaves nothing, without looking through it for this group again.
            GruppoPtr sotto = Gruppo::Nuovo();
            g.AggiungiGruppo(sotto);
            Contenuto(*sotto, livello + 1);
        } else if (Nome(nome, "RIPETIZIONI")) {
            g.SetRipetizione(ValoreIntero());
        } else if (Nome(nome, "DESCRIZIONE")) {
            g.SetDescrizione(Valore());
        } else if (Nome(nome, "COMMENTO")) {
            g.SetCommento(Valore());
        } else if (Nome(nome, "DISPOSIZIONE")) {
            g.SetDisposizione(Valore());
        } else if (Nome(nome, "NOTA") || Nome(nome, "NOTAXML")) {
            Contenuto(g, livello + 1); // merged into this group
        } else {
            Salta();
        }
    }

    void LeggiFilo(Filo& f) {
        for (Evento e = r_.Prossimo(); e != Evento::Chiusura && e != Evento::Fine;
             e = r_.Prossimo()) {
            if (e != Evento::Apertura)
                continue;
            const std::string_view nome = r_.Nome();
            if (Nome(nome, "CODICEFILATO"))
                f.SetColore(Valore());
            else if (Nome(nome, "NUMEROFILI"))
                f.SetNumero(ValoreIntero());
            else if (Nome(nome, "DESCRIZIONE"))
                f.SetDescrizione(Valore());
            else
                Salta();
        }
    }

    // The text content of the element just opened: all the text inside it, in order.
    std::string Valore() {
        std::string testo;
        Evento e = r_.Prossimo();
        if (e == Evento::Chiusura)
            return testo;
        if (e == Evento::Testo) { // the common case: one text and the end tag
            testo.assign(r_.Testo());
            e = r_.Prossimo();
            if (e == Evento::Chiusura)
                return testo;
        }
        for (std::size_t dentro = 0;; e = r_.Prossimo()) {
            switch (e) {
            case Evento::Testo:
                testo += r_.Testo();
                break;
            case Evento::Apertura:
                ++dentro;
                break;
            case Evento::Chiusura:
                if (dentro-- == 0)
                    return testo;
                break;
            case Evento::Fine:
                return testo; // not reached: the reader refuses an element left open
            }
        }
    }

    int16_t ValoreIntero() {
        const Aperto elemento = Questo();
        return Intero(Valore(), elemento.nome, [&] { return r_.PosizioneDi(elemento.offset); });
    }

    // Passes over the element just opened with everything inside it.
    void Salta() {
        for (std::size_t dentro = 0;;) {
            const Evento e = r_.Prossimo();
            if (e == Evento::Apertura)
                ++dentro;
            else if (e == Evento::Chiusura && dentro-- == 0)
                return;
            else if (e == Evento::Fine)
                return;
        }
    }

    nodux::LettoreXML& r_;
};

} // namespace

void Filo::Parse(const nodux::Nodo& nodo) {
    if (!nodo || !nodo.hasChildNodes())
        return;
    for (const nodux::Nodo& figlio : nodo.childNodes()) {
        const std::string_view nome = figlio.nodeName();
        if (Nome(nome, "CODICEFILATO"))
            colore_ = figlio.nodeTypedValue();
        else if (Nome(nome, "NUMEROFILI"))
            numero_ = ValoreIntero(figlio);
        else if (Nome(nome, "DESCRIZIONE"))
            SetDescrizione(figlio.nodeTypedValue());
    }
}

void Gruppo::Parse(const nodux::Nodo& nodo) {
    Leggi(nodo, 0);
}

void Gruppo::Leggi(const nodux::Nodo& nodo, int livello) {
    if (!nodo || !nodo.hasChildNodes())
        return;
    if (livello > LimiteAnnidamento)
        TroppoAnnidata(nodo.nodeName(), nodo.Dove());
    for (const nodux::Nodo& figlio : nodo.childNodes()) {
        const std::string_view nome = figlio.nodeName();
        if (Nome(nome, "FILO")) {
            FiloPtr f = Filo::Nuovo();
            f->Parse(figlio);
            AggiungiFilo(f);
        } else if (Nome(nome, "GRUPPO")) {
            GruppoPtr g = Gruppo::Nuovo();
            g->Leggi(figlio, livello + 1);
            AggiungiGruppo(g);
        } else if (Nome(nome, "RIPETIZIONI")) {
            ripetizione_ = ValoreIntero(figlio);
        } else if (Nome(nome, "DESCRIZIONE")) {
            descrizione_ = figlio.nodeTypedValue();
        } else if (Nome(nome, "COMMENTO")) {
            commento_ = figlio.nodeTypedValue();
        } else if (Nome(nome, "DISPOSIZIONE")) {
            disposizione_ = figlio.nodeTypedValue();
        } else if (Nome(nome, "NOTA") || Nome(nome, "NOTAXML")) {
            Leggi(figlio, livello + 1); // merged into this group
        }
    }
}

GruppoPtr LeggiNota(std::string_view xml, nodux::Codifica codifica) {
    GruppoPtr nota = Gruppo::Nuovo();
    if (xml.empty())
        return nota;
    nodux::LettoreXML lettore(xml, codifica);
    try {
        LetturaDiretta(lettore).Documento(*nota);
    } catch (const nodux::ErroreXML&) {
        throw;
    } catch (const Errore&) {
        // A reading over a DOM would have met a fault of the markup first, wherever it lies.
        while (lettore.Prossimo() != Evento::Fine) {
        }
        throw;
    }
    return nota;
}

} // namespace teliera
