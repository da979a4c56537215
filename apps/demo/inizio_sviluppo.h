#pragma once

#include <teliera/tipi.h>

#include <cstddef>
#include <string>

namespace teliera::demo {

/// The first bytes of the expansion of `nota`, at most `limite` and cut before a character the
/// limit would split, made without building the rest: the side panel shows it for a note whose
/// expansion runs to millions of characters.
std::string InizioSviluppo(const Gruppo& nota, std::size_t limite);

} // namespace teliera::demo
