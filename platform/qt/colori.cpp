#include <teliera/colori.h>

namespace teliera {

QColor ColoreDaNumero(uint32_t numero) {
    // Not QColor(QRgb): that reads the bytes the other way round.
    return QColor(static_cast<int>(numero & 0xFF), static_cast<int>((numero >> 8) & 0xFF),
                  static_cast<int>((numero >> 16) & 0xFF));
}

uint32_t NumeroDaColore(const QColor& colore) {
    const QColor c = colore.toRgb();
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

} // namespace teliera
