#pragma once

// The key codes of the control's key handlers, as the key table names them.

#include <cstdint>

namespace teliera::tasti {

constexpr int16_t Invio = 13;
constexpr int16_t Esc = 27;
constexpr int16_t PagSu = 33;
constexpr int16_t PagGiu = 34;
constexpr int16_t Fine = 35;
constexpr int16_t Inizio = 36;
constexpr int16_t Su = 38;
constexpr int16_t Giu = 40;
constexpr int16_t Canc = 46;

} // namespace teliera::tasti
