#pragma once

// Standard output written as a command goes, for outputs too large to hold whole beside what
// they are made from.

#include <teliera/errore.h>

#include <string_view>

namespace teliera::app {

/// Standard output refused a write: the message is main's own for that case, and names no
/// input, since the input read fine.
class ErroreScrittura : public Errore {
public:
    using Errore::Errore;
};

/// Writes `pezzo` on standard output; raises ErroreScrittura with the reason when it fails.
void ScriviSuUscita(std::string_view pezzo);

} // namespace teliera::app
