#include <teliera/colori.h>
#include <teliera/property_bag.h>

#include <QPalette>

#include <array>

namespace teliera {

namespace {

// The palette role of each system colour index, 0 to 24, in the order of the system's numbers.
struct RuoloDiSistema {
    QPalette::ColorGroup gruppo;
    QPalette::ColorRole ruolo;
};
constexpr std::array<RuoloDiSistema, 25> ColoriDiSistema = {{
    {QPalette::Active, QPalette::Button},          // scroll bars
    {QPalette::Active, QPalette::Window},          // desktop
    {QPalette::Active, QPalette::Highlight},       // active title bar
    {QPalette::Inactive, QPalette::Highlight},     // inactive title bar
    {QPalette::Active, QPalette::Window},          // menu bar
    {QPalette::Active, QPalette::Base},            // window background
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // title bar text
    {QPalette::Active, QPalette::Window},          // active border
    {QPalette::Inactive, QPalette::Window},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Mid},             // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive title bar text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // dark shadow of 3D elements
    {QPalette::Active, QPalette::Midlight},        // light of 3D elements
    {QPalette::Active, QPalette::ToolTipText},     // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // tooltip background
}};

} // namespace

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

bool NumeroColoreValido(uint32_t numero) {
    if (numero & ColoreDiSistema)
        return (numero & ~ColoreDiSistema) < ColoriDiSistema.size();
    return numero <= 0xFFFFFF;
}

QColor RisolviColore(uint32_t numero, const QPalette& palette) {
    if (numero & ColoreDiSistema) {
        const RuoloDiSistema r = ColoriDiSistema.at(numero & ~ColoreDiSistema);
        return palette.color(r.gruppo, r.ruolo);
    }
    return ColoreDaNumero(numero);
}

std::optional<uint32_t> NumeroColoreSalvato(const QVariant& valore) {
    const auto n = InteroSalvato(valore);
    if (!n || *n < INT32_MIN || *n > int64_t(UINT32_MAX))
        return std::nullopt;
    const auto numero = static_cast<uint32_t>(*n);
    if (!NumeroColoreValido(numero))
        return std::nullopt;
    return numero;
}

} // namespace teliera
