#pragma once

// The colours of the letters as the commands take them: --colori A=r,g,b,...

#include <teliera/wif.h>

#include <string_view>

namespace teliera::app {

/// Reads "A=255,0,0,B=0,0,255": each letter, '=', and three numbers in 0..255, all separated by
/// commas; a letter is any one character that can name a colour. Raises ErroreUso naming
/// `opzione` for any other text and for a letter given twice.
MappaColori LeggiMappa(std::string_view opzione, std::string_view valore);

} // namespace teliera::app
