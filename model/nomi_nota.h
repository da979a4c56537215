#pragma once

// The names of a note's elements, as its readers recognise them: in any letter case.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace teliera {

// Whether the `N - 1` bytes at `p` are `maiuscolo` in any letter case. The names looked for are
// capital ASCII letters only, and clearing bit 5 of a byte gives such a letter exactly from
// that letter in either case, so eight bytes are compared at a time.
template <std::size_t N> bool Uguale(const char* p, const char (&maiuscolo)[N]) {
    constexpr std::size_t n = N - 1, pieni = n / 8 * 8;
    constexpr uint64_t Maiuscole = 0xDFDFDFDFDFDFDFDFull;
    for (std::size_t i = 0; i < pieni; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, maiuscolo + i, 8);
        if ((a & Maiuscole) != b)
            return false;
    }
    if constexpr (n > pieni) {
        uint64_t a = 0, b = 0;
        std::memcpy(&a, p + pieni, n - pieni);
        std::memcpy(&b, maiuscolo + pieni, n - pieni);
        return (a & Maiuscole) == b;
    }
    return true;
}

// The elements that the readers of a note look at.
enum class NomeNoto {
    Altro,
    Filo,
    Gruppo,
    Ripetizioni,
    Descrizione,
    Commento,
    Disposizione,
    Nota, // NOTA or NOTAXML
    CodiceFilato,
    NumeroFili,
    Filati,
    Filato,
    Articolo,
};

// The element that `nome` names in any letter case: told apart by length first, so that one
// or two comparisons decide, the lengths of a note's commonest elements asked first.
inline NomeNoto Riconosci(std::string_view nome) {
    const char* p = nome.data();
    const std::size_t n = nome.size();
    if (n == 4)
        return Uguale(p, "FILO")   ? NomeNoto::Filo
               : Uguale(p, "NOTA") ? NomeNoto::Nota
                                   : NomeNoto::Altro;
    if (n == 12)
        return Uguale(p, "CODICEFILATO")   ? NomeNoto::CodiceFilato
               : Uguale(p, "DISPOSIZIONE") ? NomeNoto::Disposizione
                                           : NomeNoto::Altro;
    if (n == 10)
        return Uguale(p, "NUMEROFILI") ? NomeNoto::NumeroFili : NomeNoto::Altro;
    if (n == 6)
        return Uguale(p, "GRUPPO")   ? NomeNoto::Gruppo
               : Uguale(p, "FILATI") ? NomeNoto::Filati
               : Uguale(p, "FILATO") ? NomeNoto::Filato
                                     : NomeNoto::Altro;
    if (n == 11)
        return Uguale(p, "RIPETIZIONI")   ? NomeNoto::Ripetizioni
               : Uguale(p, "DESCRIZIONE") ? NomeNoto::Descrizione
                                          : NomeNoto::Altro;
    if (n == 8)
        return Uguale(p, "COMMENTO")   ? NomeNoto::Commento
               : Uguale(p, "ARTICOLO") ? NomeNoto::Articolo
                                       : NomeNoto::Altro;
    if (n == 7)
        return Uguale(p, "NOTAXML") ? NomeNoto::Nota : NomeNoto::Altro;
    return NomeNoto::Altro;
}

} // namespace teliera
