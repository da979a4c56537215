// The reader of the note XML: lenient about letter case, order and unknown elements.

#include "filati_xml.h"
#include "nomi_nota.h"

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
#include <functional>
#include <string>

namespace teliera {

namespace {

[[noreturn]] void NumeroNonValido(std::string_view testo, std::string_view nome,
                                  nodux::Posizione dove, const char* perche) {
    throw ErroreConversione(TestoCitato(testo) + perche + " in <" + std::string(nome) +
                            "> alla riga " + std::to_string(dove.riga) + ", colonna " +
                            std::to_string(dove.colonna));
}

// A count as a 16-bit integer; any failure is a conversion error that names the element and
// its place, found only then.
template <typename Dove>
int16_t Intero(std::string_view testo, std::string_view nome, Dove&& dove) {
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
        radice_ = &radice;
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
        switch (Riconosci(r_.Nome())) {
        case NomeNoto::Filo: {
            FiloPtr f = Filo::Nuovo();
            LeggiFilo(*f);
            g.AggiungiFilo(f);
            break;
        }
        case NomeNoto::Gruppo: {
            // Taken in while still empty: the same tree as adding it once read, as a failed
            // reading leaves nothing, without looking through it for this group again.
            GruppoPtr sotto = Gruppo::Nuovo();
            g.AggiungiGruppo(sotto);
            Contenuto(*sotto, livello + 1);
            break;
        }
        case NomeNoto::Ripetizioni:
            g.SetRipetizione(ValoreIntero());
            break;
        case NomeNoto::Descrizione:
            g.SetDescrizione(std::string(Valore()));
            break;
        case NomeNoto::Commento:
            g.SetCommento(std::string(Valore()));
            break;
        case NomeNoto::Disposizione:
            g.SetDisposizione(std::string(Valore()));
            break;
        case NomeNoto::Nota:
            Contenuto(g, livello + 1); // merged into this group
            break;
        case NomeNoto::Filati:
            if (&g != radice_)
                return IgnoraElemento(); // the table is the note's, not a group's
            g.SetFilati(LeggiFilati());
            break;
        case NomeNoto::Articolo:
            if (&g == radice_)
                g.SetArticolo(LeggiArticolo(r_.Attributi()));
            IgnoraElemento();
            break;
        default:
            IgnoraElemento();
        }
    }

    std::vector<Filato> LeggiFilati() {
        std::vector<Filato> tabella;
        const auto dove = [&](const nodux::Attributo& a) { return r_.PosizioneDi(a.offset); };
        for (Evento e = r_.Prossimo(); e != Evento::Chiusura && e != Evento::Fine;
             e = r_.Prossimo()) {
            if (e != Evento::Apertura)
                continue;
            if (Riconosci(r_.Nome()) == NomeNoto::Filato) {
                const Aperto elemento = Questo();
                const nodux::Posizione p = r_.PosizioneDi(elemento.offset);
                AggiungiFilato(tabella, LeggiFilato(r_.Attributi(), elemento.nome, p, dove),
                               elemento.nome, p);
            }
            IgnoraElemento();
        }
        return tabella;
    }

    void LeggiFilo(Filo& f) {
        for (Evento e = r_.Prossimo(); e != Evento::Chiusura && e != Evento::Fine;
             e = r_.Prossimo()) {
            if (e != Evento::Apertura)
                continue;
            switch (Riconosci(r_.Nome())) {
            case NomeNoto::CodiceFilato:
                f.SetColore(std::string(Valore()));
                break;
            case NomeNoto::NumeroFili:
                f.SetNumero(ValoreIntero());
                break;
            case NomeNoto::Descrizione:
                f.SetDescrizione(std::string(Valore()));
                break;
            default:
                IgnoraElemento();
            }
        }
    }

    // The text content of the element just opened: all the text inside it, in order. The
    // common element holds one text, handed on as the reader gives it: a view of the reader's
    // own decoded text stays as long as the reader, while a text it resolved references in
    // lasts only until it reads on, so that one is copied first. What comes back lasts until
    // the next Valore().
    std::string_view Valore() {
        Evento e = r_.Prossimo();
        if (e == Evento::Chiusura)
            return {};
        std::string_view primo;
        if (e == Evento::Testo) {
            primo = r_.Testo();
            if (!NelTesto(primo)) {
                valore_.assign(primo);
                primo = valore_;
            }
            e = r_.Prossimo();
            if (e == Evento::Chiusura)
                return primo;
        }
        if (primo.data() != valore_.data())
            valore_.assign(primo);
        for (std::size_t dentro = 0;; e = r_.Prossimo()) {
            switch (e) {
            case Evento::Testo:
                valore_ += r_.Testo();
                break;
            case Evento::Apertura:
                ++dentro;
                break;
            case Evento::Chiusura:
                if (dentro-- == 0)
                    return valore_;
                break;
            case Evento::Fine:
                return valore_; // not reached: the reader refuses an element left open
            }
        }
    }

    bool NelTesto(std::string_view testo) const {
        const std::string_view tutto = r_.TestoIntero();
        const std::less_equal<const char*> prima;
        return prima(tutto.data(), testo.data()) &&
               prima(testo.data() + testo.size(), tutto.data() + tutto.size());
    }

    int16_t ValoreIntero() {
        const Aperto elemento = Questo();
        return Intero(Valore(), elemento.nome, [&] { return r_.PosizioneDi(elemento.offset); });
    }

    // Passes over the element just opened with everything inside it.
    void IgnoraElemento() {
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
    Gruppo* radice_ = nullptr;
    std::string valore_; // a text put together, or resolved by the reader
};

} // namespace

void Filo::Parse(const nodux::Nodo& nodo) {
    if (!nodo || !nodo.hasChildNodes())
        return;
    detail::PrimaDi(*this);
    for (const nodux::Nodo& figlio : nodo.childNodes()) {
        switch (Riconosci(figlio.nodeName())) {
        case NomeNoto::CodiceFilato:
            colore_ = figlio.nodeTypedValue();
            break;
        case NomeNoto::NumeroFili:
            numero_ = ValoreIntero(figlio);
            break;
        case NomeNoto::Descrizione:
            SetDescrizione(figlio.nodeTypedValue());
            break;
        default:
            break;
        }
    }
}

namespace {

std::vector<Filato> LeggiFilati(const nodux::Nodo& nodo) {
    std::vector<Filato> tabella;
    for (const nodux::Nodo& figlio : nodo.childNodes()) {
        if (Riconosci(figlio.nodeName()) != NomeNoto::Filato)
            continue;
        const auto dove = [&](const nodux::Attributo& a) { return figlio.Dove(a); };
        AggiungiFilato(tabella,
                       LeggiFilato(figlio.Attributi(), figlio.nodeName(), figlio.Dove(), dove),
                       figlio.nodeName(), figlio.Dove());
    }
    return tabella;
}

} // namespace

void Gruppo::Parse(const nodux::Nodo& nodo) {
    Leggi(nodo, 0, true);
}

void Gruppo::Leggi(const nodux::Nodo& nodo, int livello, bool radice) {
    if (!nodo || !nodo.hasChildNodes())
        return;
    if (livello > LimiteAnnidamento)
        TroppoAnnidata(nodo.nodeName(), nodo.Dove());
    detail::PrimaDi(*this);
    for (const nodux::Nodo& figlio : nodo.childNodes()) {
        switch (Riconosci(figlio.nodeName())) {
        case NomeNoto::Filo: {
            FiloPtr f = Filo::Nuovo();
            f->Parse(figlio);
            AggiungiFilo(f);
            break;
        }
        case NomeNoto::Gruppo: {
            GruppoPtr g = Gruppo::Nuovo();
            g->Leggi(figlio, livello + 1, false);
            AggiungiGruppo(g);
            break;
        }
        case NomeNoto::Ripetizioni:
            ripetizione_ = ValoreIntero(figlio);
            break;
        case NomeNoto::Descrizione:
            descrizione_ = figlio.nodeTypedValue();
            break;
        case NomeNoto::Commento:
            commento_ = figlio.nodeTypedValue();
            break;
        case NomeNoto::Disposizione:
            disposizione_ = figlio.nodeTypedValue();
            break;
        case NomeNoto::Nota:
            Leggi(figlio, livello + 1, radice); // merged into this group
            break;
        case NomeNoto::Filati:
            if (radice)
                SetFilati(LeggiFilati(figlio));
            break;
        case NomeNoto::Articolo:
            if (radice)
                SetArticolo(LeggiArticolo(figlio.Attributi()));
            break;
        default:
            break;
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
