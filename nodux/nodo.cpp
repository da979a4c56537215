/*
 * Gives read access to the tree through Nodo, a light handle made of a node pointer and a document
 * pointer. Nothing is owned here, so a handle is good only while the Documento that holds the data
 * lives. The methods test `nodo_` first, so an empty handle answers with empty results.
 */
#include "dati_documento.h"

#include <teliera/nodux/nodo.h>

namespace teliera::nodux {

namespace {

bool DiTesto(const NodoDati& n) {
    return n.tipo == NodoDati::Tipo::Testo || n.tipo == NodoDati::Tipo::CDATA;
}

} // namespace

bool Nodo::hasChildNodes() const {
    return nodo_ && nodo_->primo;
}

Nodo::Figli Nodo::childNodes() const {
    if (!nodo_)
        return Figli(Nodo());
    // Without children this wraps a null pointer, which is an empty node.
    return Figli(Nodo(nodo_->primo, documento_));
}

Nodo Nodo::Successivo() const {
    if (!nodo_)
        return Nodo();
    return Nodo(nodo_->prossimo, documento_);
}

std::string_view Nodo::nodeName() const {
    if (!nodo_)
        return {};
    switch (nodo_->tipo) {
    case NodoDati::Tipo::Elemento:
        return nodo_->nome;
    case NodoDati::Tipo::Testo:
        return "#text";
    case NodoDati::Tipo::CDATA:
        return "#cdata-section";
    case NodoDati::Tipo::Documento:
        return "#document";
    }
    return {};
}

std::string Nodo::nodeTypedValue() const {
    if (!nodo_)
        return {};
    const NodoDati* n = nodo_;
    const NodoDati* primo = n->primo;
    if (!primo)
        return DiTesto(*n) ? n->testo : "";
    if (!primo->prossimo && DiTesto(*primo))
        return primo->testo; // the common case: an element holding one text
    // Every descendant in document order, without recursion.
    std::string testo;
    // In `<a>x<b>y</b>z</a>` it takes "x", goes down into b for "y", climbs back to b, moves on to
    // "z", then climbs to a and stops: "xyz".
    for (const NodoDati* d = primo; d;) {
        if (DiTesto(*d))
            testo += d->testo;
        if (d->primo) {
            d = d->primo;
            continue;
        }
        // Stopping at `n` before looking at its `prossimo` keeps the siblings of `n` out of the
        // result.
        while (d != n && !d->prossimo)
            d = d->padre;
        if (d == n)
            break;
        d = d->prossimo;
    }
    return testo;
}

const std::vector<Attributo>& Nodo::Attributi() const {
    static const std::vector<Attributo> Nessuno;
    if (!nodo_ || !documento_)
        return Nessuno;
    // Elements without attributes have no entry in the map.
    const auto trovati = documento_->attributi.find(nodo_);
    return trovati == documento_->attributi.end() ? Nessuno : trovati->second;
}

Posizione Nodo::Dove(const Attributo& a) const {
    if (!nodo_ || !documento_)
        return {};
    // `a` must come from this document, since its offset is looked up in this text.
    return documento_->PosizioneDi(a.offset);
}

Posizione Nodo::Dove() const {
    if (!nodo_ || !documento_)
        return {};
    return documento_->PosizioneDi(nodo_->offset);
}

} // namespace teliera::nodux
