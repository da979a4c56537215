// What the note reader passes over, found by walking the document as it walks it.

#include "nomi_nota.h"

#include <teliera/verifica_xml.h>
#include <teliera/xml.h>

namespace teliera {

namespace {

using Evento = nodux::LettoreXML::Evento;

// What an open element is to the reader of a note.
enum class Ruolo {
    Gruppo, // its children are the items and fields of a group: the document, Nota, Gruppo
    Filo,   // its children are the fields of a thread
    Valore, // read as text: whatever it holds gives its text
    Saltato // passed over with all it holds
};

// The role of the child `nome` of an element whose role is `padre`, as LeggiNota takes it.
Ruolo RuoloDi(Ruolo padre, std::string_view nome) {
    if (padre == Ruolo::Valore || padre == Ruolo::Saltato)
        return padre;
    const NomeNoto n = Riconosci(nome);
    if (padre == Ruolo::Filo)
        return n == NomeNoto::CodiceFilato || n == NomeNoto::NumeroFili ||
                       n == NomeNoto::Descrizione
                   ? Ruolo::Valore
                   : Ruolo::Saltato;
    switch (n) {
    case NomeNoto::Filo:
        return Ruolo::Filo;
    case NomeNoto::Gruppo:
    case NomeNoto::Nota:
        return Ruolo::Gruppo;
    case NomeNoto::Ripetizioni:
    case NomeNoto::Descrizione:
    case NomeNoto::Commento:
    case NomeNoto::Disposizione:
        return Ruolo::Valore;
    default:
        return Ruolo::Saltato;
    }
}

bool Spazio(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The attributes of the start tag at `offset` of `testo`, a tag already found well-formed:
// each name with the offset where it begins.
void Attributi(std::string_view testo, std::size_t offset, std::string_view elemento,
               const nodux::LettoreXML& lettore, std::vector<VoceSaltata>& saltate) {
    std::size_t p = offset + 1 + elemento.size();
    for (;;) {
        while (Spazio(testo[p]))
            ++p;
        if (testo[p] == '/' || testo[p] == '>')
            return;
        const std::size_t inizio = p;
        while (testo[p] != '=' && !Spazio(testo[p]))
            ++p;
        saltate.push_back({"l'attributo " + std::string(testo.substr(inizio, p - inizio)) +
                               " di <" + std::string(elemento) + ">",
                           lettore.PosizioneDi(inizio)});
        p = testo.find_first_of("\"'", p);
        p = testo.find(testo[p], p + 1) + 1;
    }
}

} // namespace

std::vector<VoceSaltata> VociSaltate(std::string_view xml, nodux::Codifica codifica) {
    // The same faults, raised the same way, as the reading itself.
    LeggiNota(xml, codifica);
    std::vector<VoceSaltata> saltate;
    if (xml.empty())
        return saltate;
    nodux::LettoreXML lettore(xml, codifica);
    std::vector<Ruolo> aperti{Ruolo::Gruppo};
    for (Evento e = lettore.Prossimo(); e != Evento::Fine; e = lettore.Prossimo()) {
        if (e == Evento::Chiusura) {
            aperti.pop_back();
            continue;
        }
        if (e != Evento::Apertura)
            continue;
        const Ruolo padre = aperti.back();
        const Ruolo ruolo = RuoloDi(padre, lettore.Nome());
        aperti.push_back(ruolo);
        if (padre == Ruolo::Saltato)
            continue;
        if (ruolo == Ruolo::Saltato)
            saltate.push_back(
                {"<" + std::string(lettore.Nome()) + ">", lettore.PosizioneDi(lettore.Offset())});
        else
            Attributi(lettore.TestoIntero(), lettore.Offset(), lettore.Nome(), lettore, saltate);
    }
    return saltate;
}

} // namespace teliera
