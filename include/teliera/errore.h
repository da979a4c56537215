#pragma once

#include <teliera/errore_base.h>
#include <teliera/model_export.h>

#include <string>

namespace teliera {

/// A result that does not fit the 16-bit field that must keep it.
class TELIERA_MODEL_EXPORT ErroreOverflow : public Errore {
public:
    /// The error, `cosa` saying what overflowed.
    explicit ErroreOverflow(const std::string& cosa);
};

/// A text that does not convert to the number asked for.
class TELIERA_MODEL_EXPORT ErroreConversione : public Errore {
public:
    /// The error, `cosa` saying what did not convert.
    explicit ErroreConversione(const std::string& cosa);
};

} // namespace teliera
