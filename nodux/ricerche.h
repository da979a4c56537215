#pragma once

// The searches the reader makes on every tag and text, sixteen bytes at a time where the
// processor has SSE2, a byte at a time elsewhere (the check for ASCII eight at a time). The
// names and texts of a note are a few bytes long, so one step finds the end of most without a
// branch that depends on the length.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace teliera::nodux {

/// What each byte may be in a name: 1 its first character, 2 a later one; every byte of a
/// character past ASCII counts as a letter.
inline constexpr struct TabellaNomi {
    unsigned char v[256] = {};
    constexpr TabellaNomi() {
        for (int c = 0; c < 256; ++c) {
            const bool inizio = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                                c == ':' || c >= 0x80;
            const bool segue = inizio || (c >= '0' && c <= '9') || c == '-' || c == '.';
            v[c] = static_cast<unsigned char>((inizio ? 1 : 0) | (segue ? 2 : 0));
        }
    }
} Nomi;

/// Whether `c` may begin a name.
inline bool InizioNome(char c) {
    return Nomi.v[static_cast<unsigned char>(c)] & 1;
}

/// Whether `c` may stand in a name after its first character.
inline bool DelNome(char c) {
    return Nomi.v[static_cast<unsigned char>(c)] & 2;
}

#if defined(__SSE2__)
namespace sse {

inline __m128i Carica(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline __m128i Tra(__m128i v, char da, char a) { // da <= v <= a, both ASCII
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(da - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(a + 1))));
}

// One bit for each of the sixteen bytes at `p` that may stand in a name, as DelNome says:
// the bytes past ASCII (negative as signed), the letters in either case, the digits with ":",
// "-" and "." and "_".
inline unsigned DelNome16(const char* p) {
    const __m128i v = Carica(p);
    const __m128i alti = _mm_cmplt_epi8(v, _mm_setzero_si128());
    const __m128i lettere = Tra(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
    const __m128i cifre = Tra(v, '0', ':');
    const __m128i segni = _mm_or_si128(Tra(v, '-', '.'), _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(alti, lettere), _mm_or_si128(cifre, segni))));
}

} // namespace sse
#endif

/// The first byte from `p` on that cannot stand in a name, or `fine`.
inline const char* FineNome(const char* p, const char* fine) {
#if defined(__SSE2__)
    for (; fine - p >= 16; p += 16)
        if (const unsigned altri = ~sse::DelNome16(p) & 0xFFFFu)
            return p + std::countr_zero(altri);
#endif
    while (p < fine && DelNome(*p))
        ++p;
    return p;
}

/// The first "<" or "&" from `p` on, or `fine`.
inline const char* FineTesto(const char* p, const char* fine) {
#if defined(__SSE2__)
    for (; fine - p >= 16; p += 16) {
        const __m128i v = sse::Carica(p);
        const int trovati = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')),
                                                           _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))));
        if (trovati)
            return p + std::countr_zero(static_cast<unsigned>(trovati));
    }
#endif
    while (p < fine && *p != '<' && *p != '&')
        ++p;
    return p;
}

/// Whether the `n` bytes at `p` are those at `prima`, which lies before `p` in the same text
/// ending at `fine`; `n` is at most `fine - p`.
inline bool StessiByte(const char* p, const char* prima, std::size_t n, const char* fine) {
#if defined(__SSE2__)
    if (n <= 16 && fine - p >= 16) { // then `prima` has sixteen bytes before `fine` too
        const unsigned diversi = ~static_cast<unsigned>(_mm_movemask_epi8(
                                     _mm_cmpeq_epi8(sse::Carica(p), sse::Carica(prima)))) &
                                 0xFFFFu;
        return (diversi & ((1u << n) - 1)) == 0;
    }
#else
    (void)fine;
#endif
    return std::memcmp(p, prima, n) == 0;
}

/// Whether the ASCII byte `c` may stand in an XML document: not a C0 control, save tab, line
/// feed and carriage return.
inline bool AsciiXML(unsigned char c) {
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

#if defined(__SSE2__)
namespace sse {
// A high bit in each byte of `v` past ASCII or that no XML document may hold.
inline __m128i FuoriAscii(__m128i v) {
    const __m128i controllo = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
    const __m128i ammesso = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')),
                                                      _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                                         _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    return _mm_or_si128(v, _mm_andnot_si128(ammesso, controllo));
}
} // namespace sse
#endif

/// How many bytes from `s` on, up to `n`, are ASCII that an XML document may hold (no NUL nor
/// other C0 control but tab and line ends): the ASCII of a note goes by in blocks of
/// sixty-four.
inline std::size_t AsciiXMLDa(const unsigned char* s, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        const char* p = reinterpret_cast<const char*>(s + i);
        const __m128i a = sse::Carica(p), b = sse::Carica(p + 16), c = sse::Carica(p + 32),
                      d = sse::Carica(p + 48);
        // The common block, printable ASCII only (no byte past ASCII, none below a blank), told
        // by its smallest byte and the high bits of all; a line end or a tab takes the full test.
        const __m128i minimo = _mm_min_epu8(_mm_min_epu8(a, b), _mm_min_epu8(c, d));
        const __m128i alti = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
        const __m128i stampabili =
            _mm_cmpeq_epi8(_mm_max_epu8(minimo, _mm_set1_epi8(0x20)), minimo);
        if ((_mm_movemask_epi8(alti) | (~_mm_movemask_epi8(stampabili) & 0xFFFF)) == 0)
            continue;
        const __m128i fuori = _mm_or_si128(_mm_or_si128(sse::FuoriAscii(a), sse::FuoriAscii(b)),
                                           _mm_or_si128(sse::FuoriAscii(c), sse::FuoriAscii(d)));
        if (_mm_movemask_epi8(fuori))
            break;
    }
    for (; i + 16 <= n; i += 16) {
        const __m128i v = sse::Carica(reinterpret_cast<const char*>(s + i));
        if (const int altri = _mm_movemask_epi8(sse::FuoriAscii(v)))
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(altri)));
    }
#endif
    while (i < n && s[i] < 0x80 && AsciiXML(s[i]))
        ++i;
    return i;
}

} // namespace teliera::nodux
