#pragma once

// Figures as the note's files and messages write them: one form for the XML, the WIF and the rest.

#include <optional>
#include <string>
#include <string_view>

namespace teliera {

/// `v` in the fewest digits that read back to it, without an exponent: "12.5", "9", "100000".
std::string NumeroBreve(double v);

/// A price as NumeroBreve writes it: digits with an optional fraction after '.', nothing else,
/// finite; std::nullopt for any other text.
std::optional<double> LeggiPrezzoBreve(std::string_view testo);

} // namespace teliera
