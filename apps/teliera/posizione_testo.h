#pragma once

// Where a column that a reader of the model names stands in the file the user wrote.

#include <cstddef>
#include <string>
#include <string_view>

namespace teliera::app {

/// The text of a file without the byte order mark that some editors put in front: the model would
/// read it as a colour, and the user does not see it as a column.
std::string_view SenzaBOM(std::string_view testo);

/// Where in `testo` the `colonna`-th (1-based) code point among those `tenuto` keeps stands, as
/// "riga R, colonna C" of the file (columns in code points, every code point counted); one past
/// the end when the text has fewer. `tenuto` sees the first byte of each code point.
std::string Posizione(std::string_view testo, std::size_t colonna, bool (*tenuto)(char));

/// A `tenuto` for Posizione that keeps every code point.
bool OgniCarattere(char);

} // namespace teliera::app
