#pragma once

/// The texts of notes as every layer reads them: UTF-8 code points, the columns they make, and
/// the characters that can name a colour. "A character" is a Unicode code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace teliera {

/// One code point read from UTF-8 and the bytes it took; `byte` is 0 for a malformed sequence
/// (overlong, a surrogate, past U+10FFFF, cut short).
struct CodePoint {
    /// The code point; 0 for a malformed sequence.
    char32_t valore = 0;
    /// The bytes it took, 1..4; 0 for a malformed sequence.
    std::size_t byte = 0;
};

/// The code point that starts at byte `i` of `s` (i < s.size()).
CodePoint LeggiUTF8(std::string_view s, std::size_t i);

/// Appends `c` to `out` in UTF-8.
void ScriviUTF8(std::string& out, char32_t c);

/// The bytes that `c` takes in UTF-8.
constexpr std::size_t ByteUTF8(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

/// Whether `byte` continues a code point of UTF-8 rather than starting one.
constexpr bool Continuazione(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The first byte of the code point that holds byte `i` of `s` (i < s.size()), so that a text
/// cut there keeps its characters whole.
std::size_t InizioCarattere(std::string_view s, std::size_t i);

/// Whether `c` is one of the ASCII digits '0'..'9'.
constexpr bool CifraASCII(char c) {
    return c >= '0' && c <= '9';
}

/// `c` in upper case if it is an ASCII letter; any other byte as it is.
constexpr char MaiuscolaASCII(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// `c` in lower case if it is an ASCII letter; any other byte as it is.
constexpr char MinuscolaASCII(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Whether `a` and `b` are equal with ASCII letters in any case.
constexpr bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MaiuscolaASCII(a[i]) != MaiuscolaASCII(b[i]))
            return false;
    return true;
}

/// The value of a hex digit in either case; -1 for any other character.
constexpr int CifraEsadecimale(char c) {
    return CifraASCII(c)          ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

/// The characters of `s`: the columns it takes.
std::size_t ContaCaratteri(std::string_view s);

/// Whether `c` can name a colour in NODUX: anything but a digit, a blank, '(', ')', '*', '-',
/// and the characters that no XML file can hold (NUL and the other C0 controls, U+FFFE,
/// U+FFFF): a note with them could be read but never written back.
constexpr bool CarattereColore(char32_t c) {
    return c >= U' ' && !(c >= U'0' && c <= U'9') && c != U' ' && c != U'(' && c != U')' &&
           c != U'*' && c != U'-' && c != 0xFFFE && c != 0xFFFF;
}

/// Whether `s` is exactly one character that can name a colour: a letter of a note.
bool UnColore(std::string_view s);

/// `s` in double quotes for a message: cut to about `massimo` bytes with "..." (no character
/// cut in two), so a huge value does not make a huge message, and each C0 control written as
/// U+XXXX, so it neither breaks the line nor hides.
std::string TestoCitato(std::string_view s, std::size_t massimo = 40);

/// `s` as a field of a CSV line: as it is, or in double quotes, its quotes doubled, when it holds
/// a comma, a quote or a line end.
std::string CampoCSV(std::string_view s);

} // namespace teliera
