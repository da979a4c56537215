#pragma once

#include <teliera/model_export.h>

#include <string>

namespace teliera {

/// The article a note is the warp of: its code and name in the mill's catalogue.
struct TELIERA_MODEL_EXPORT Articolo {
    /// The article's code, as the mill's catalogue writes it; empty when not given.
    std::string Codice;
    /// The article's name; empty when not given.
    std::string Nome;

    /// Whether neither is given.
    bool Vuoto() const { return Codice.empty() && Nome.empty(); }
    /// Same code, same name.
    bool operator==(const Articolo&) const = default;
};

/// The article as a header prints it: "ART-7 - Popeline", or the one of the two given.
TELIERA_MODEL_EXPORT std::string TestoArticolo(const Articolo& a);

} // namespace teliera
