#pragma once

#include <teliera/model_export.h>

#include <stdexcept>
#include <string>

namespace teliera {

/// The one base of every error the library raises; what() says what went wrong.
class TELIERA_MODEL_EXPORT Errore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A result that does not fit the 16-bit field that must keep it.
class TELIERA_MODEL_EXPORT ErroreOverflow : public Errore {
public:
    explicit ErroreOverflow(const std::string& cosa);
};

/// A text that does not convert to the number asked for.
class TELIERA_MODEL_EXPORT ErroreConversione : public Errore {
public:
    explicit ErroreConversione(const std::string& cosa);
};

} // namespace teliera
