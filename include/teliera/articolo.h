#pragma once

#include <string>

namespace teliera {

/// The article a note is the warp of: its code and name in the mill's catalogue.
struct Articolo {
    std::string Codice;
    std::string Nome;

    /// Whether neither is given.
    bool Vuoto() const { return Codice.empty() && Nome.empty(); }
    bool operator==(const Articolo&) const = default;
};

/// The article as a header prints it: "ART-7 - Popeline", or the one of the two given.
std::string TestoArticolo(const Articolo& a);

} // namespace teliera
