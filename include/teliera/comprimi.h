#pragma once

#include <teliera/model_export.h>

#include <teliera/errore_colonna.h>
#include <teliera/tipi.h>

#include <string>
#include <string_view>

namespace teliera {

/// A new root Gruppo whose expansion is exactly `sviluppo`, one colour character (code point)
/// per thread: runs become entries (AAAB gives 3A1B) and repeated stretches become groups, nested
/// where the repeats nest (AABCBCBCBCDDDDD gives 2A(1B1C)*4 5D).
///
/// The NODUX of the result is never longer than the plain run form. Counts and repeats stay
/// within 16 bits: a longer run or repeat is split. Every character must be a colour as NODUX
/// knows it (not a digit, blank, '(', ')', '*' or '-'), since the result must read back;
/// nothing is skipped, so the caller strips line ends. Raises ErroreColonna at the first
/// character that is not a colour or not valid UTF-8.
TELIERA_MODEL_EXPORT GruppoPtr Comprimi(std::string_view sviluppo);

/// Appends the NODUX of Comprimi(sviluppo) to `out`, byte for byte, without building the note:
/// a long text costs a few bytes a run beside the text and the result (plus four bytes a thread
/// when a colour is not ASCII). Raises the same errors, leaving `out` as it was.
TELIERA_MODEL_EXPORT void ScriviComprimiNODUX(std::string_view sviluppo, std::string& out);

} // namespace teliera
