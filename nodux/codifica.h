#pragma once

#include <teliera/nodux/lettore.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace teliera::nodux {

/// Whether `c` is a blank of XML: a space, a tab, a carriage return or a line feed.
constexpr bool Spazio(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The text of `byte` as UTF-8, without a byte order mark: `byte` itself when it is UTF-8
/// already (checked), otherwise decoded into `proprio`. Raises ErroreXML for bytes that do
/// not decode, a NUL, or an encoding that is not read.
std::string_view InUTF8(std::string_view byte, Codifica codifica, std::string& proprio);

/// The line and column of the byte at `offset` of a UTF-8 text.
Posizione PosizioneNelTesto(std::string_view testo, std::size_t offset);

} // namespace teliera::nodux
