#pragma once

#include <teliera/qtplatform_export.h>

#include <QColor>

#include <cstdint>
#include <optional>

class QPalette;
class QVariant;

namespace teliera {

/// The high bit of a colour number that names a system colour: 0x80000000 plus its index.
constexpr uint32_t ColoreDiSistema = 0x80000000;

/// The colour that a colour number of the system names: 0x00BBGGRR, red in the low byte.
TELIERA_QTPLATFORM_EXPORT QColor ColoreDaNumero(uint32_t numero);

/// The colour number of the system for `colore` (0x00BBGGRR).
TELIERA_QTPLATFORM_EXPORT uint32_t NumeroDaColore(const QColor& colore);

/// Whether `numero` names a colour: 0x00BBGGRR, or 0x80000000 plus a system colour index.
TELIERA_QTPLATFORM_EXPORT bool NumeroColoreValido(uint32_t numero);

/// The colour a valid colour number draws in: a system colour as `palette` has it now.
TELIERA_QTPLATFORM_EXPORT QColor RisolviColore(uint32_t numero, const QPalette& palette);

/// A colour number as a property bag gives it back (a number, or the text of one; a negative
/// 32-bit number is the same bits read signed); std::nullopt when it names no colour.
TELIERA_QTPLATFORM_EXPORT std::optional<uint32_t> NumeroColoreSalvato(const QVariant& valore);

} // namespace teliera
