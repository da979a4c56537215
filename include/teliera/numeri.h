#pragma once

#include <teliera/model_export.h>

#include <cstdint>
#include <string_view>

namespace teliera {

/// The value v kept in a 16-bit field; outside -32768..32767 it raises ErroreOverflow.
TELIERA_MODEL_EXPORT int16_t checked16(int64_t v);

/// v rounded to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
/// Raises ErroreOverflow when v is not finite or lies outside the 64-bit range.
TELIERA_MODEL_EXPORT int64_t roundHalfEven(double v);

/// roundHalfEven(v) kept in a 16-bit field.
TELIERA_MODEL_EXPORT int16_t round16(double v);

/// roundHalfEven(v) kept in a 32-bit field; ErroreOverflow outside its range.
TELIERA_MODEL_EXPORT int32_t round32(double v);

/// The ordinary number conversion: blanks around, an optional sign, digits, an optional fraction
/// after '.', rounded half to even, within -32768..32767. Anything else raises
/// ErroreConversione, a value out of range ErroreOverflow.
TELIERA_MODEL_EXPORT int16_t toInt16(std::string_view testo);

} // namespace teliera
