#pragma once

// The colours of the letters as the commands take them: --colori A=r,g,b,...

#include <teliera/wif.h>

#include <string_view>

namespace teliera::app {

/// Reads "A=255,0,0,B=0,0,255": each letter, '=', and three numbers in 0..255, all separated by
/// commas. With `soloLettere` a letter is one of A..Z, a..z, else any one character. Raises
/// ErroreUso naming `opzione` for any other text and for a letter given twice.
MappaColori LeggiMappa(std::string_view opzione, std::string_view valore, bool soloLettere);

} // namespace teliera::app
