#include "dati_documento.h"

namespace teliera::nodux {

Posizione DatiDocumento::PosizioneDi(std::size_t offset) const {
    if (offset > testo.size())
        offset = testo.size();
    Posizione p{1, 1};
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c == '\n') {
            ++p.riga;
            p.colonna = 1;
        } else if ((c & 0xC0) != 0x80) { // continuation bytes of UTF-8 add no character
            ++p.colonna;
        }
    }
    return p;
}

Posizione DatiDocumento::PosizioneDi(const pugi::xml_node& nodo) const {
    const std::ptrdiff_t offset = nodo.offset_debug();
    if (offset <= 0)
        return PosizioneDi(std::size_t{0});
    // An element's offset is that of its name, just past the "<".
    const bool elemento = nodo.type() == pugi::node_element;
    return PosizioneDi(static_cast<std::size_t>(offset - (elemento ? 1 : 0)));
}

} // namespace teliera::nodux
