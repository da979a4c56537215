#pragma once

// The lists "A=30Nm, B=48,5Nm" that give a value to each colour: entries apart at commas, a
// comma between two digits being a decimal comma, blanks around each part dropped.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teliera {

/// The colour and the value text of each entry of `testo`, in order; none for the empty text.
/// Raises Errore quoting the entry that is not colour=value, for an empty colour or value, and
/// for a colour given twice; `esempio` shows the expected form in the message.
std::vector<std::pair<std::string, std::string>> VociColore(std::string_view testo,
                                                            std::string_view esempio);

} // namespace teliera
