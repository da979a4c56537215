#pragma once

#include <teliera/nodux_export.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace teliera::nodux {

struct DatiDocumento;
struct NodoDati;

/// Where a node stands in the text it was read from: 1-based line and column, the column
/// counted in characters.
struct TELIERA_NODUX_EXPORT Posizione {
    /// The line, from 1; 0 for none.
    std::size_t riga = 0;
    /// The column in characters, from 1; 0 for none.
    std::size_t colonna = 0;
};

/// An attribute of a start tag: its name as written, its value with references resolved and
/// each tab, line end and carriage return a blank, as XML reads a value, and where its name
/// begins in the text.
struct Attributo {
    /// The name as written, a view into the text read.
    std::string_view nome;
    /// The value, references resolved and white space made blanks.
    std::string valore;
    /// Where the name begins, in bytes from the start of the text.
    std::size_t offset = 0;
};

/// A node of a document read by CaricaXML, or none, offering the DOM operations that the
/// readers use. A light handle, cheap to copy: it refers into its Documento and must not
/// outlive it.
///
/// The document holds elements, text and CDATA sections; comments, processing instructions
/// and the XML declaration are left out, as the readers skip them anyway.
class TELIERA_NODUX_EXPORT Nodo {
public:
    class Figli;

    /// The none node.
    Nodo() = default;

    /// Whether this is a node and not none.
    explicit operator bool() const { return nodo_ != nullptr; }

    /// Whether the node has children; false for none.
    bool hasChildNodes() const;

    /// The child nodes in document order; none has none.
    Figli childNodes() const;

    /// The tag name of an element; "#text", "#cdata-section" or "#document" for the other
    /// kinds; empty for none. The view lives as long as the document.
    std::string_view nodeName() const;

    /// The text content: the text of a text or CDATA node, the text of all descendants of an
    /// element or of the document joined in order, escapes resolved, every blank kept.
    std::string nodeTypedValue() const;

    /// Where the node begins in the text (the "<" of an element); line 0 for none.
    Posizione Dove() const;

    /// The attributes of an element in document order; none for any other node.
    const std::vector<Attributo>& Attributi() const;

    /// Where the attribute `a` of this node begins in the text.
    Posizione Dove(const Attributo& a) const;

    /// The next node with the same parent, or none.
    Nodo Successivo() const;

    /// Whether both handles designate the same node (or both none).
    friend bool operator==(const Nodo& a, const Nodo& b) { return a.nodo_ == b.nodo_; }

protected:
    /// The handle of `nodo` in `documento`; both null for none.
    Nodo(const NodoDati* nodo, const DatiDocumento* documento)
        : nodo_(nodo), documento_(documento) {}

private:
    const NodoDati* nodo_ = nullptr;
    const DatiDocumento* documento_ = nullptr;
};

/// The children of a node as a range for range-for, in document order.
class TELIERA_NODUX_EXPORT Nodo::Figli {
public:
    /// A forward iterator over the children; the end is the none node.
    class iterator {
    public:
        /// A forward iterator.
        using iterator_category = std::forward_iterator_tag;
        /// It yields nodes.
        using value_type = Nodo;
        /// The distance between two iterators.
        using difference_type = std::ptrdiff_t;
        /// What operator-> gives.
        using pointer = const Nodo*;
        /// What operator* gives.
        using reference = const Nodo&;

        /// The end: the none node.
        iterator() = default;
        /// At the child `n`.
        explicit iterator(Nodo n) : n_(n) {}
        /// The child it stands at.
        reference operator*() const { return n_; }
        /// The child it stands at.
        pointer operator->() const { return &n_; }
        /// On to the next sibling, the end after the last.
        iterator& operator++() {
            n_ = n_.Successivo();
            return *this;
        }
        /// On to the next sibling, giving the iterator as it was.
        iterator operator++(int) {
            iterator prima = *this;
            ++*this;
            return prima;
        }
        /// Whether both stand at the same child, or both at the end.
        friend bool operator==(const iterator& a, const iterator& b) { return a.n_ == b.n_; }

    private:
        Nodo n_;
    };

    /// The children from `primo` on, through its following siblings.
    explicit Figli(Nodo primo) : primo_(primo) {}

    /// The first child; equal to end() when there is none.
    iterator begin() const { return iterator(primo_); }

    /// Past the last child.
    iterator end() const { return iterator(); }

private:
    Nodo primo_;
};

} // namespace teliera::nodux
