#pragma once

// The yarn table and the article as one value each of the WIF file's private section: yarns
// apart at ',', fields at '|', and in a field every character the line would change (those
// separators, '%', the ';' that starts a comment, controls, a blank at either end) as %XX.

#include <teliera/articolo.h>
#include <teliera/filato.h>

#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// The table as "A|Cotone 2/48 blu|#1F2A5C|2/48Nm|F-118|12.5,B|||30Ne||".
std::string ScriviFilatiWIF(const std::vector<Filato>& filati);

/// The table back from ScriviFilatiWIF's form. Raises Errore saying what is wrong for any other
/// text, or a table VerificaFilati refuses.
std::vector<Filato> LeggiFilatiWIF(std::string_view testo);

/// The article as "ART-7|Popeline".
std::string ScriviArticoloWIF(const Articolo& a);

/// The article back from ScriviArticoloWIF's form; raises Errore for any other text.
Articolo LeggiArticoloWIF(std::string_view testo);

} // namespace teliera
