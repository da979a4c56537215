#pragma once

#include <teliera/nodux/nodo.h>

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace teliera::nodux {

/// One node of a parsed document.
struct NodoDati {
    enum class Tipo { Documento, Elemento, Testo, CDATA };
    Tipo tipo = Tipo::Documento;
    std::string_view nome;  // an element's tag name, into the document's text
    std::string testo;      // a text's or CDATA section's content, references resolved
    std::size_t offset = 0; // where the node begins in the text
    const NodoDati* padre = nullptr;
    const NodoDati* primo = nullptr;    // first child
    const NodoDati* prossimo = nullptr; // next sibling
};

/// What a Documento owns: its nodes and the text they came from.
struct DatiDocumento {
    /// The text as UTF-8; element names are views into it and places are looked up in it.
    std::string testo;
    /// The nodes, the document first; a deque, so that their addresses stay as nodes are added.
    std::deque<NodoDati> nodi;
    /// The attributes of the elements that have any: few in a note, so kept beside the nodes.
    std::unordered_map<const NodoDati*, std::vector<Attributo>> attributi;

    /// The line and column of the byte at `offset` of the text.
    Posizione PosizioneDi(std::size_t offset) const;
};

} // namespace teliera::nodux
