#pragma once

#include <QColor>

#include <cstdint>
#include <optional>

class QPalette;
class QVariant;

namespace teliera {

/// The high bit of a colour number that names a system colour: 0x80000000 plus its index.
constexpr uint32_t ColoreDiSistema = 0x80000000;

/// The colour that a colour number of the system names: 0x00BBGGRR, red in the low byte.
QColor ColoreDaNumero(uint32_t numero);

/// The colour number of the system for `colore` (0x00BBGGRR).
uint32_t NumeroDaColore(const QColor& colore);

/// Whether `numero` names a colour: 0x00BBGGRR, or 0x80000000 plus a system colour index.
bool NumeroColoreValido(uint32_t numero);

/// The colour a valid colour number draws in: a system colour as `palette` has it now.
QColor RisolviColore(uint32_t numero, const QPalette& palette);

/// A colour number as a property bag gives it back (a number, or the text of one; a negative
/// 32-bit number is the same bits read signed); std::nullopt when it names no colour.
std::optional<uint32_t> NumeroColoreSalvato(const QVariant& valore);

} // namespace teliera
