#pragma once

// Small pieces shared by the writers of the text forms.

#include <charconv>
#include <string>
#include <string_view>

namespace teliera {

/// Appends the decimal v, with a minus sign when negative.
inline void AccodaIntero(std::string& out, int v) {
    char cifre[16];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, v).ptr;
    out.append(cifre, fine);
}

/// Appends `testo` as XML text: the three escapes, a carriage return as a reference, and U+FFFD
/// for what no XML file can hold (the C0 controls other than tab and line feed, U+FFFE, U+FFFF,
/// bytes that are not UTF-8).
void AccodaTesto(std::string& out, std::string_view testo);

/// Whether s is empty or holds blanks only.
inline bool SoloBlank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

} // namespace teliera
