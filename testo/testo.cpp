/*
 * Reads and writes single UTF-8 characters, finds where they begin, and builds on that to count
 * characters, recognise a colour letter and quote text for messages or CSV. LeggiUTF8 is strict
 * and gives back an empty CodePoint for a malformed sequence. Counting and cutting look only at
 * continuation bytes and validate nothing.
 */
#include <teliera/testo.h>

namespace teliera {

// The index must lie inside s, as the first byte is read unchecked.
CodePoint LeggiUTF8(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t n;
    char32_t c, minimo;
    // C0 and C1 could only begin overlong forms, and bytes above F4 only values beyond 10FFFF, so
    // neither is accepted as a first byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return {};
    }
    // The sequence is cut short by the end of the text.
    if (s.size() - i < n)
        return {};
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return {};
        // Each following byte adds six bits: for "è", C3 A8, 3 shifted by six and joined with 0x28
        // gives 0xE8.
        c = (c << 6) | (b & 0x3F);
    }
    // The minimum catches values written in more bytes than needed, such as E0 80 80; surrogates
    // are refused as well.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, n};
}

// Expects a valid code point, since the range is not checked. U+20AC takes the three-byte branch
// and becomes E2 82 AC.
void ScriviUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t InizioCarattere(std::string_view s, std::size_t i) {
    // Reads s[i], so an index other than 0 must lie inside the text.
    while (i > 0 && Continuazione(s[i]))
        --i;
    return i;
}

std::size_t ContaCaratteri(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        n += Continuazione(c) ? 0 : 1;
    return n;
}

bool UnColore(std::string_view s) {
    if (s.empty())
        return false;
    const CodePoint c = LeggiUTF8(s, 0);
    // The one character must use up the whole string: "AB" fails because only 1 of its 2 bytes is
    // read.
    return c.byte == s.size() && CarattereColore(c.valore);
}

std::string TestoCitato(std::string_view s, std::size_t massimo) {
    const bool lungo = s.size() > massimo;
    // The limit is in bytes, and the cut moves back so as not to split a character: "perché" with
    // a limit of 6 would break the é, so "perch" remains. Dots and quotes come on top of the
    // limit.
    if (lungo)
        s = s.substr(0, InizioCarattere(s, massimo));
    std::string out = "\"";
    for (const char c : s) {
        // Control characters are spelled out, a line feed as U+000A, so the quoted text stays on
        // one line. Without the cast, bytes from 0x80 up would count as negative where char is
        // signed.
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char Esa[] = "0123456789ABCDEF";
            out += "U+00";
            out += Esa[(c >> 4) & 0xF];
            out += Esa[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + (lungo ? "...\"" : "\"");
}

std::string CampoCSV(std::string_view s) {
    // Quotes are added only if a comma, a quote or a line break calls for them; inner quotes are
    // doubled, so a"b becomes "a""b".
    if (s.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(s);
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

} // namespace teliera
