/*
 * Turns a byte offset into a place, counted when asked.
 */
#include "dati_documento.h"

#include "codifica.h"

namespace teliera::nodux {

Posizione DatiDocumento::PosizioneDi(std::size_t offset) const {
    return PosizioneNelTesto(testo, offset);
}

} // namespace teliera::nodux
