#pragma once

#include <teliera/nodux/nodo.h>

#include <pugixml.hpp>

#include <cstddef>
#include <string>

namespace teliera::nodux {

/// What a Documento owns: the parsed tree and the text it came from.
struct DatiDocumento {
    /// The text as given; pugixml parses its own copy in place, so places are looked up here.
    std::string testo;
    pugi::xml_document albero;

    /// The line and column of the byte at `offset` of the text.
    Posizione PosizioneDi(std::size_t offset) const;

    /// Where a node of `albero` begins: the "<" of an element, the first character of a text.
    Posizione PosizioneDi(const pugi::xml_node& nodo) const;
};

} // namespace teliera::nodux
