#pragma once

// The yardstick of the compression: the length in NODUX of a text of single-byte colours
// written as its runs one by one, each run an entry, runs past 32767 split.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace test {

inline std::size_t FormaACorse(std::string_view s) {
    std::size_t lunghezza = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == s[i])
            ++j;
        for (std::size_t n = j - i; n > 0;) {
            const std::size_t voce = std::min<std::size_t>(n, 32767);
            lunghezza += std::to_string(voce).size() + 1;
            n -= voce;
        }
        i = j;
    }
    return lunghezza;
}

} // namespace test
