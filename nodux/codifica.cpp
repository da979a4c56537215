/*
 * Turns the bytes of an XML document into checked UTF-8 and finds the line and column of a byte in
 * it. InUTF8 settles the encoding from the first bytes, then from the declaration that
 * CodificaDichiarata reads; DaUTF16 or DaOttoBit fills the caller's `proprio`, while UTF-8 input
 * comes back as a view of itself. Each path that returns goes through VerificaUTF8, so decoded
 * text obeys the same rules as text that arrived as UTF-8. The result points into `byte` or
 * `proprio`, which must outlive it.
 */
#include "codifica.h"
#include "ricerche.h"

#include <teliera/nodux/documento.h>
#include <teliera/testo.h>

#include <cstdint>
#include <cstring>

namespace teliera::nodux {

namespace {

// Bytes 0x80..0x9F of windows-1252; the five it leaves undefined keep their code points.
constexpr uint16_t Windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One byte can give two characters: 0x80 becomes U+20AC from the table when `windows` is set,
// U+0080 otherwise. From 0xA0 up a byte is its own code point in both encodings.
std::string DaOttoBit(std::string_view byte, bool windows) {
    std::string out;
    out.reserve(byte.size() + byte.size() / 8);
    for (const char b : byte) {
        const auto c = static_cast<unsigned char>(b);
        ScriviUTF8(out, windows && c >= 0x80 && c < 0xA0 ? Windows1252[c - 0x80] : c);
    }
    return out;
}

std::string DaUTF16(std::string_view byte, bool grande) {
    std::string out;
    out.reserve(byte.size());
    auto unita = [&](std::size_t i) {
        // Through unsigned char, since a plain char may be signed: 0xE8 would then widen to a
        // negative number and spoil the other half of the unit.
        const auto a = static_cast<unsigned char>(byte[i]),
                   b = static_cast<unsigned char>(byte[i + 1]);
        return static_cast<uint32_t>(grande ? (a << 8 | b) : (b << 8 | a));
    };
    // `out` holds just what precedes the bad unit, so its end gives the place of the fault in
    // decoded characters.
    auto fallisce = [&](const char* cosa) {
        throw ErroreXML(cosa, PosizioneNelTesto(out, out.size()));
    };
    for (std::size_t i = 0; i + 1 < byte.size(); i += 2) {
        uint32_t c = unita(i);
        if (c >= 0xD800 && c < 0xDC00) {
            // A high surrogate with no whole unit after it gets 0 here, which the range check
            // refuses like any other wrong partner.
            const uint32_t basso = i + 3 < byte.size() ? unita(i + 2) : 0;
            if (basso < 0xDC00 || basso >= 0xE000)
                fallisce("carattere UTF-16 non valido: un surrogato senza il suo compagno");
            // Ten bits from each half: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (basso - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c < 0xE000) {
            fallisce("carattere UTF-16 non valido: un surrogato senza il suo compagno");
        } else if (c == 0) {
            fallisce("carattere nullo");
        }
        ScriviUTF8(out, c);
    }
    // The loop leaves a lone last byte unread; testing for it afterwards lets a fault earlier in
    // the text be reported first.
    if (byte.size() % 2 != 0)
        fallisce("testo UTF-16 troncato: un numero dispari di byte");
    return out;
}

void VerificaUTF8(std::string_view testo) {
    const auto* s = reinterpret_cast<const unsigned char*>(testo.data());
    const std::size_t n = testo.size();
    for (std::size_t i = AsciiXMLDa(s, n); i < n; i += AsciiXMLDa(s + i, n - i)) {
        if (s[i] == 0)
            throw ErroreXML("carattere nullo", PosizioneNelTesto(testo, i));
        // Raw as written by reference: a character that the XML refuses as "&#1;" it refuses
        // as the byte too.
        if (s[i] < 0x80 && !AsciiXML(s[i]))
            throw ErroreXML("carattere di controllo " + TestoCitato(testo.substr(i, 1)) +
                                ", che un file XML non puo' contenere",
                            PosizioneNelTesto(testo, i));
        // A length of 0 means that no character could be read at `i`; otherwise the length covers
        // the whole character, so the scan never resumes in the middle of one.
        const std::size_t lunghezza = LeggiUTF8(testo, i).byte;
        if (lunghezza == 0)
            throw ErroreXML("byte che non forma un carattere UTF-8 valido",
                            PosizioneNelTesto(testo, i));
        i += lunghezza;
    }
}

// The encoding named by the XML declaration at the start of `testo`, and where it stands;
// empty when there is no declaration or it names none. `testo` may be any ASCII-compatible
// encoding.
std::string_view CodificaDichiarata(std::string_view testo, std::size_t& dove) {
    // The blank is required so that "<?xml-stylesheet" is not taken for a declaration; the size
    // test comes first because testo[5] is read.
    if (testo.size() < 6 || testo.substr(0, 5) != "<?xml" || !Spazio(testo[5]))
        return {};
    // Without a "?>" this is npos and the whole text is searched; the reader refuses such a
    // declaration later.
    const std::size_t fine = testo.find("?>");
    const std::string_view dichiarazione = testo.substr(0, fine);
    std::size_t i = dichiarazione.find("encoding");
    if (i == std::string_view::npos)
        return {};
    i += 8;
    while (i < dichiarazione.size() && Spazio(dichiarazione[i]))
        ++i;
    if (i >= dichiarazione.size() || dichiarazione[i] != '=')
        return {};
    ++i;
    while (i < dichiarazione.size() && Spazio(dichiarazione[i]))
        ++i;
    if (i >= dichiarazione.size() || (dichiarazione[i] != '"' && dichiarazione[i] != '\''))
        return {};
    const std::size_t chiude = dichiarazione.find(dichiarazione[i], i + 1);
    if (chiude == std::string_view::npos)
        return {};
    // In `<?xml version="1.0" encoding="L1"?>` the word is found at 20, the quote at 29, so `dove`
    // is 30 and the result "L1". On the earlier returns `dove` is left untouched.
    dove = i + 1;
    return dichiarazione.substr(i + 1, chiude - i - 1);
}

enum class Tipo { UTF8, Latino1, Windows1252, UTF16, Altra };

// The UTF-16 names share one kind because the byte order is taken from the first bytes, not from
// the name.
Tipo TipoDi(std::string_view nome) {
    for (const char* n : {"UTF-8", "UTF8"})
        if (UgualiSenzaMaiuscole(nome, n))
            return Tipo::UTF8;
    for (const char* n : {"ISO-8859-1", "ISO_8859-1", "ISO8859-1", "LATIN1", "L1"})
        if (UgualiSenzaMaiuscole(nome, n))
            return Tipo::Latino1;
    for (const char* n : {"WINDOWS-1252", "CP1252"})
        if (UgualiSenzaMaiuscole(nome, n))
            return Tipo::Windows1252;
    for (const char* n : {"UTF-16", "UTF-16LE", "UTF-16BE", "UTF16"})
        if (UgualiSenzaMaiuscole(nome, n))
            return Tipo::UTF16;
    return Tipo::Altra;
}

[[noreturn]] void CodificaRifiutata(std::string_view nome, std::string_view testo,
                                    std::size_t dove) {
    throw ErroreXML("codifica \"" + std::string(nome) +
                        "\" non letta: si leggono UTF-8, UTF-16, ISO-8859-1 e windows-1252",
                    PosizioneNelTesto(testo, dove));
}

} // namespace

Posizione PosizioneNelTesto(std::string_view testo, std::size_t offset) {
    if (offset > testo.size())
        offset = testo.size();
    Posizione p{1, 1};
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c == '\n') {
            ++p.riga;
            p.colonna = 1;
        } else if (!Continuazione(static_cast<char>(c))) { // continuation bytes add no character
            ++p.colonna;
        }
    }
    return p;
}

std::string_view InUTF8(std::string_view byte, Codifica codifica, std::string& proprio) {
    const auto inizia = [&](std::string_view bom) { return byte.substr(0, bom.size()) == bom; };
    // This mark is tested before `codifica` and settles the matter: the declaration is not
    // consulted after it.
    if (inizia("\xEF\xBB\xBF"))
        byte.remove_prefix(3);
    else if (codifica == Codifica::Dichiarata) {
        // UTF-16 by its byte order mark, or by a first "<" of two bytes without one.
        bool utf16 = false, grande = false;
        // The explicit length 2 keeps the NUL in the prefix. As a plain literal it would end at
        // "<" and match ordinary UTF-8 documents too.
        if (inizia("\xFF\xFE") || inizia(std::string_view("<\0", 2))) {
            utf16 = true;
            if (inizia("\xFF\xFE"))
                byte.remove_prefix(2);
        } else if (inizia("\xFE\xFF") || inizia(std::string_view("\0<", 2))) {
            utf16 = grande = true;
            if (inizia("\xFE\xFF"))
                byte.remove_prefix(2);
        }
        if (utf16) {
            proprio = DaUTF16(byte, grande);
            // DaUTF16 refuses only NUL and broken surrogates; control characters are caught here.
            VerificaUTF8(proprio);
            std::size_t dove = 0;
            const std::string_view nome = CodificaDichiarata(proprio, dove);
            if (!nome.empty() && TipoDi(nome) != Tipo::UTF16)
                throw ErroreXML("il testo e' UTF-16 ma la dichiarazione dice \"" +
                                    std::string(nome) + "\"",
                                PosizioneNelTesto(proprio, dove));
            return proprio;
        }
        std::size_t dove = 0;
        const std::string_view nome = CodificaDichiarata(byte, dove);
        const Tipo tipo = nome.empty() ? Tipo::UTF8 : TipoDi(nome);
        switch (tipo) {
        case Tipo::UTF8:
            break;
        case Tipo::Latino1:
        case Tipo::Windows1252:
            // Looked for before decoding, so that the place is counted in the bytes as given.
            if (const std::size_t nul = byte.find('\0'); nul != std::string_view::npos)
                throw ErroreXML("carattere nullo", PosizioneNelTesto(byte, nul));
            proprio = DaOttoBit(byte, tipo == Tipo::Windows1252);
            VerificaUTF8(proprio);
            return proprio;
        // Reached only when the first bytes did not look like UTF-16, so the declaration
        // contradicts the text.
        case Tipo::UTF16:
            throw ErroreXML("la dichiarazione dice \"" + std::string(nome) +
                                "\" ma il testo non e' UTF-16",
                            PosizioneNelTesto(byte, dove));
        case Tipo::Altra:
            CodificaRifiutata(nome, byte, dove);
        }
    }
    VerificaUTF8(byte);
    return byte;
}

} // namespace teliera::nodux
