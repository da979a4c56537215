#pragma once

#include <QColor>

#include <cstdint>

namespace teliera {

/// The colour that a colour number of the system names: 0x00BBGGRR, red in the low byte.
QColor ColoreDaNumero(uint32_t numero);

/// The colour number of the system for `colore` (0x00BBGGRR).
uint32_t NumeroDaColore(const QColor& colore);

} // namespace teliera
