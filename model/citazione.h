#pragma once

// A text quoted in a message, cut short so that a message never echoes a whole input.

#include <string>
#include <string_view>

namespace teliera {

/// `testo` in double quotes, its first 40 bytes (whole characters) and "…" when longer.
std::string Citazione(std::string_view testo);

} // namespace teliera
