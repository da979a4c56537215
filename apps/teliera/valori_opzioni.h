#pragma once

// The options of a command and the numbers they take, read as the command line gives them: no
// locale, no blanks.

#include "comando.h"

#include <teliera/fabbisogno.h>

#include <cstdint>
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

    /// The next argument. Raises AiutoChiesto for -h or --help: a value is read by Valore and
    /// never comes here.
    std::string_view Prossimo();

    /// The value of the option just read: the next argument, whatever it is. Raises ErroreUso
    /// when none is left, and when it is empty or blank, which no option takes.
    std::string_view Valore();

private:
    Argomenti argomenti_;
    std::size_t i_ = 0;
    std::string_view opzione_;
};

/// The whole number `valore` of `opzione`, within minimo..massimo. Raises ErroreUso for any
/// other text.
uint64_t LeggiIntero(std::string_view opzione, std::string_view valore, uint64_t minimo,
                     uint64_t massimo);

/// Largest value LeggiDecimale takes: past it a length or a waste has no meaning, and a double
/// no longer keeps its units.
inline constexpr double DecimaleMassimo = 1e15;

/// The number `valore` of `opzione`, 0 to DecimaleMassimo, with an optional fraction after '.'.
/// Raises ErroreUso for any other text, saying what is wrong with it.
double LeggiDecimale(std::string_view opzione, std::string_view valore);

/// Whether `opzione` is one of the options that describe a warp's yarn: --lunghezza M,
/// --fili N, --sfrido PCT, --titolo A=30Nm,B=50tex,...
bool OpzioneFilato(std::string_view opzione);

/// Reads `valore` of `opzione`, one of those OpzioneFilato names, into its field of `dati`: the
/// threads from 1 up, the waste in per cent, the counts as LeggiTitoli reads them. Raises
/// ErroreUso for a value that does not read.
void LeggiOpzioneFilato(std::string_view opzione, std::string_view valore, DatiFabbisogno& dati);

} // namespace teliera::app
