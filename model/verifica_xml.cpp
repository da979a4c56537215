// What the note reader passes over, found by walking the document as it walks it.

#include "nomi_nota.h"

#include <teliera/verifica_xml.h>
#include <teliera/xml.h>

#include <algorithm>
#include <iterator>

namespace teliera {

namespace {

using Evento = nodux::LettoreXML::Evento;

// What an open element is to the reader of a note.
enum class Ruolo {
    Radice,   // the note's own group: the document and its Nota, which holds the yarn table too
    Gruppo,   // its children are the items and fields of a group: a Gruppo, a Nota within it
    Filo,     // its children are the fields of a thread
    Valore,   // read as text: whatever it holds gives its text
    Filati,   // the note's yarn table: its Filato children count
    Filato,   // a yarn, read from its attributes; what it holds is passed over
    Articolo, // the note's article, read from its attributes; what it holds is passed over
    Saltato   // passed over with all it holds
};

// The role of the child `nome` of an element whose role is `padre`, as LeggiNota takes it.
Ruolo RuoloDi(Ruolo padre, std::string_view nome) {
    if (padre == Ruolo::Valore || padre == Ruolo::Saltato)
        return padre;
    if (padre == Ruolo::Filato || padre == Ruolo::Articolo)
        return Ruolo::Saltato;
    const NomeNoto n = Riconosci(nome);
    if (padre == Ruolo::Filati)
        return n == NomeNoto::Filato ? Ruolo::Filato : Ruolo::Saltato;
    if (padre == Ruolo::Filo)
        return n == NomeNoto::CodiceFilato || n == NomeNoto::NumeroFili ||
                       n == NomeNoto::Descrizione
                   ? Ruolo::Valore
                   : Ruolo::Saltato;
    const bool radice = padre == Ruolo::Radice;
    switch (n) {
    case NomeNoto::Filo:
        return Ruolo::Filo;
    case NomeNoto::Gruppo:
        return Ruolo::Gruppo;
    case NomeNoto::Nota:
        return padre; // merged into the group it stands in
    case NomeNoto::Filati:
        return radice ? Ruolo::Filati : Ruolo::Saltato;
    case NomeNoto::Articolo:
        return radice ? Ruolo::Articolo : Ruolo::Saltato;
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

// Whether the reader takes the attribute `nome` of an element whose role is `ruolo`: only a
// yarn's and the article's, in any letter case.
bool AttributoLetto(Ruolo ruolo, std::string_view nome) {
    static constexpr std::string_view DiFilato[] = {"LETTERA", "NOME",      "COLORE",
                                                    "TITOLO",  "FORNITORE", "PREZZO"};
    static constexpr std::string_view DiArticolo[] = {"CODICE", "NOME"};
    const auto uguale = [&](std::string_view atteso) {
        return nome.size() == atteso.size() &&
               std::equal(nome.begin(), nome.end(), atteso.begin(),
                          [](char a, char b) { return (a & ~0x20) == b; });
    };
    if (ruolo == Ruolo::Filato)
        return std::any_of(std::begin(DiFilato), std::end(DiFilato), uguale);
    if (ruolo == Ruolo::Articolo)
        return std::any_of(std::begin(DiArticolo), std::end(DiArticolo), uguale);
    return false;
}

// The attributes of the start tag at `offset` of `testo`, a tag already found well-formed,
// that the reader passes over: each name with the offset where it begins.
void Attributi(std::string_view testo, std::size_t offset, std::string_view elemento, Ruolo ruolo,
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
        const std::string_view nome = testo.substr(inizio, p - inizio);
        if (!AttributoLetto(ruolo, nome))
            saltate.push_back(
                {"l'attributo " + std::string(nome) + " di <" + std::string(elemento) + ">",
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
    std::vector<Ruolo> aperti{Ruolo::Radice};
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
            Attributi(lettore.TestoIntero(), lettore.Offset(), lettore.Nome(), ruolo, lettore,
                      saltate);
    }
    return saltate;
}

} // namespace teliera
