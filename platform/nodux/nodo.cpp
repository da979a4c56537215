/*
 * Reads the tree in the manner of the DOM: the stored pointer is wrapped in a pugixml handle for
 * the length of a call, and a step to a child or sibling gives a new Nodo with the same
 * `documento_`. A null Nodo gives empty results instead of failing.
 */
#include "dati_documento.h"

#include <teliera/nodux/nodo.h>

namespace teliera::nodux {

namespace {

bool DiTesto(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

} // namespace

bool Nodo::hasChildNodes() const {
    return nodo_ && pugi::xml_node(nodo_).first_child();
}

Nodo::Figli Nodo::childNodes() const {
    if (!nodo_)
        return Figli(Nodo());
    return Figli(Nodo(pugi::xml_node(nodo_).first_child().internal_object(), documento_));
}

Nodo Nodo::Successivo() const {
    if (!nodo_)
        return Nodo();
    return Nodo(pugi::xml_node(nodo_).next_sibling().internal_object(), documento_);
}

// The view points at a literal or at the tree's own characters, so it must not outlive the
// Documento.
std::string_view Nodo::nodeName() const {
    if (!nodo_)
        return {};
    const pugi::xml_node n(nodo_);
    // Only elements have a name in pugixml; asking it first saves a call on the common path.
    if (const char* nome = n.name(); *nome)
        return nome;
    switch (n.type()) {
    case pugi::node_pcdata:
        return "#text";
    case pugi::node_cdata:
        return "#cdata-section";
    case pugi::node_document:
        return "#document";
    default:
        return {};
    }
}

std::string Nodo::nodeTypedValue() const {
    if (!nodo_)
        return {};
    const pugi::xml_node n(nodo_);
    const pugi::xml_node primo = n.first_child();
    if (!primo)
        return DiTesto(n) ? n.value() : "";
    if (!primo.next_sibling() && DiTesto(primo))
        return primo.value(); // the common case: an element holding one text
    // Every descendant in document order, without recursion.
    std::string testo;
    for (pugi::xml_node d = primo; d;) {
        if (DiTesto(d))
            testo += d.value();
        if (d.first_child()) {
            d = d.first_child();
            continue;
        }
        // Climbs to the nearest ancestor with a sibling still to visit, testing `n` first so as
        // not to stray into its own siblings. In <a>x<b>y</b>z</a>, after "y" it climbs to b and
        // goes on to "z", then climbs to a and stops: "xyz".
        while (d != n && !d.next_sibling())
            d = d.parent();
        if (d == n)
            break;
        d = d.next_sibling();
    }
    return testo;
}

Posizione Nodo::Dove() const {
    if (!nodo_ || !documento_)
        return {};
    return documento_->PosizioneDi(pugi::xml_node(nodo_));
}

} // namespace teliera::nodux
