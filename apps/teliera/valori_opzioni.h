#pragma once

// The options of a command and the numbers they take, read as the command line gives them: no
// locale, no blanks.

#include "comando.h"

#include <teliera/fabbisogno.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace teliera::app {

/// The arguments of a command read one by one, an option taking its value from the argument
/// after it.
class ScorriOpzioni {
public:
    explicit ScorriOpzioni(Argomenti argomenti) : argomenti_(argomenti) {}

    /// Whether every argument has been read.
    bool Finiti() const { return i_ >= argomenti_.size(); }

    /// The next argument.
    std::string_view Prossimo() { return opzione_ = argomenti_[i_++]; }

    /// The value of the option just read: the next argument. Raises ErroreUso when none is left.
    std::string_view Valore() {
        if (Finiti())
            throw ErroreUso("manca il valore di " + std::string(opzione_));
        return argomenti_[i_++];
    }

private:
    Argomenti argomenti_;
    std::size_t i_ = 0;
    std::string_view opzione_;
};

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
