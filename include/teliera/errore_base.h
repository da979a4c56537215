#pragma once

#include <teliera/testo_export.h>

#include <stdexcept>

namespace teliera {

/// The one base of every error the library raises; what() says what went wrong. It stands in the
/// lowest module, so that the parser below the model raises errors of the same family.
class TELIERA_TESTO_EXPORT Errore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace teliera
