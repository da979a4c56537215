#pragma once

#include <teliera/model_export.h>

#include <teliera/errore.h>

#include <cstddef>
#include <string>

namespace teliera {

/// A text that does not read: where it stops (the 1-based column, counted in code points) and
/// what was expected there. what() reads "colonna 7: si attende ')'".
class TELIERA_MODEL_EXPORT ErroreColonna : public Errore {
public:
    /// A stop at 1-based `colonna` (in code points) where `atteso` was expected.
    ErroreColonna(std::size_t colonna, std::string atteso);

    /// The 1-based column, in code points, at which the text stops reading; one past the last
    /// character when the text ends too early.
    std::size_t Colonna() const { return colonna_; }

    /// What the text should hold at that column, in words ("un colore", "')'").
    const std::string& Atteso() const { return atteso_; }

private:
    std::size_t colonna_;
    std::string atteso_;
};

} // namespace teliera
