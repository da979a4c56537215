#pragma once

// Code points of the texts that the readers take in: UTF-8 decoding and the colour characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace teliera {

/// One code point read from UTF-8 and the bytes it took; `byte` is 0 for a malformed sequence
/// (overlong, a surrogate, past U+10FFFF, cut short).
struct CodePoint {
    char32_t valore = 0;
    std::size_t byte = 0;
};

/// The code point that starts at byte `i` of `s` (i < s.size()).
CodePoint LeggiUTF8(std::string_view s, std::size_t i);

/// Appends `c` to `out` in UTF-8.
void ScriviUTF8(std::string& out, char32_t c);

/// Whether `c` can name a colour in NODUX: anything but a digit, a blank, '(', ')', '*', '-',
/// and the characters that no XML file can hold (NUL and the other C0 controls, U+FFFE,
/// U+FFFF): a note with them could be read but never written back.
inline bool CarattereColore(char32_t c) {
    return c >= U' ' && !(c >= U'0' && c <= U'9') && c != U' ' && c != U'(' && c != U')' &&
           c != U'*' && c != U'-' && c != 0xFFFE && c != 0xFFFF;
}

} // namespace teliera
