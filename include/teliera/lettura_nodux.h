#pragma once

#include <teliera/errore_colonna.h>
#include <teliera/tipi.h>

#include <string_view>

namespace teliera {

/// Reads a note written in NODUX notation, such as "2A(1B1C)*4 5D", into a new root Gruppo.
///
/// An entry is an optional count (with an optional minus sign) and one colour character: any
/// code point but a digit, a blank, '(', ')', '*' and '-'; without a count it has Numero 1. A
/// group is '(' items ")*" count. Blanks may stand between items. "()*3" reads as a group
/// repeated 3 times holding an empty group, which is what writes it. The text is UTF-8.
///
/// Raises ErroreColonna where the text does not read: a count outside -32768..32767, a nesting
/// deeper than Gruppo::LimiteAnnidamento levels (the note itself is level 1, as in XML),
/// malformed UTF-8, or anything out of place.
GruppoPtr LeggiNODUX(std::string_view testo);

} // namespace teliera
