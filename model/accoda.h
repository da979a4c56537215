#pragma once

// Small pieces shared by the writers of the text forms.

#include <charconv>
#include <string>

namespace teliera {

/// Appends the decimal v, with a minus sign when negative.
inline void AccodaIntero(std::string& out, int v) {
    char cifre[16];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, v).ptr;
    out.append(cifre, fine);
}

/// Whether s is empty or holds blanks only.
inline bool SoloBlank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

} // namespace teliera
