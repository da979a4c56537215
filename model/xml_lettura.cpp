// The reader of the note XML: lenient about letter case, order and unknown elements.

#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/nodux/documento.h>
#include <teliera/numeri.h>
#include <teliera/xml.h>

#include <string>

namespace teliera {

namespace {

// Whether `nome` is `maiuscolo` in any letter case; element names are ASCII.
bool Nome(std::string_view nome, std::string_view maiuscolo) {
    if (nome.size() != maiuscolo.size())
        return false;
    for (std::size_t i = 0; i < nome.size(); ++i) {
        char c = nome[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != maiuscolo[i])
            return false;
    }
    return true;
}

// The text quoted in a message, cut short so a huge element does not make a huge message.
std::string Citato(const std::string& testo) {
    constexpr std::size_t Massimo = 40;
    if (testo.size() <= Massimo)
        return '"' + testo + '"';
    std::size_t fine = Massimo;
    while (fine > 0 && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80)
        --fine; // do not cut a character in two
    return '"' + testo.substr(0, fine) + "...\"";
}

// The content of a count element as a 16-bit integer; any failure is a conversion error that
// names the element and its place.
int16_t ValoreIntero(const nodux::Nodo& nodo) {
    const std::string testo = nodo.nodeTypedValue();
    const char* perche = nullptr;
    try {
        return toInt16(testo);
    } catch (const ErroreOverflow&) {
        perche = " esce da -32768..32767";
    } catch (const ErroreConversione&) {
        perche = " non e' un numero";
    }
    const nodux::Posizione dove = nodo.Dove();
    throw ErroreConversione(Citato(testo) + perche + " in <" + std::string(nodo.nodeName()) +
                            "> alla riga " + std::to_string(dove.riga) + ", colonna " +
                            std::to_string(dove.colonna));
}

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
            descrizione_ = figlio.nodeTypedValue();
    }
}

void Gruppo::Parse(const nodux::Nodo& nodo) {
    Leggi(nodo, 0);
}

void Gruppo::Leggi(const nodux::Nodo& nodo, int livello) {
    if (!nodo || !nodo.hasChildNodes())
        return;
    if (livello > LimiteAnnidamento) {
        const nodux::Posizione dove = nodo.Dove();
        throw Errore("Nota annidata oltre " + std::to_string(LimiteAnnidamento) + " livelli: <" +
                     std::string(nodo.nodeName()) + "> alla riga " + std::to_string(dove.riga) +
                     ", colonna " + std::to_string(dove.colonna));
    }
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

GruppoPtr LeggiNota(std::string_view xml) {
    GruppoPtr nota = Gruppo::Nuovo();
    const nodux::Documento documento = nodux::CaricaXML(xml);
    nota->Parse(documento);
    return nota;
}

} // namespace teliera
