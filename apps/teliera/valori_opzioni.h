#pragma once

// The numbers that options take, read as the command line gives them: no locale, no blanks.

#include <teliera/fabbisogno.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace teliera::app {

/// The whole number `valore` of `opzione`, within minimo..massimo. Raises ErroreUso for any
/// other text.
uint64_t LeggiIntero(std::string_view opzione, std::string_view valore, uint64_t minimo,
                     uint64_t massimo);

/// The number `valore` of `opzione`, 0 or more, with an optional fraction after '.'. Raises
/// ErroreUso for any other text.
double LeggiDecimale(std::string_view opzione, std::string_view valore);

/// The yarn counts `valore` of `opzione`, "A=30Nm,B=50tex" as LeggiTitoli reads them. Raises
/// ErroreUso for any other text.
std::map<std::string, Titolo> LeggiTitoliOpzione(std::string_view opzione, std::string_view valore);

} // namespace teliera::app
