#pragma once

#include <teliera/nodux_export.h>

#include <teliera/nodux/nodo.h>

namespace teliera::nodux {

/// An object that reads its content from a DOM node.
class TELIERA_NODUX_EXPORT XMLParser {
public:
    virtual ~XMLParser() = default;

    /// Reads the content of `nodo` into this object; none, or a node without children, does
    /// nothing.
    virtual void Parse(const Nodo& nodo) = 0;

protected:
    XMLParser() = default;
    /// Copied as the object that derives from it is: the interface itself holds nothing.
    XMLParser(const XMLParser&) = default;
    /// Assigned as the copy is made.
    XMLParser& operator=(const XMLParser&) = default;
};

} // namespace teliera::nodux
