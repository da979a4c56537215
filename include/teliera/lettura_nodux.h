#pragma once

#include <teliera/model_export.h>

#include <teliera/errore_colonna.h>
#include <teliera/tipi.h>

#include <cstddef>
#include <functional>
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
TELIERA_MODEL_EXPORT GruppoPtr LeggiNODUX(std::string_view testo);

/// Writes the note XML of LeggiNODUX(testo), byte for byte what its ScriviXML writes, without
/// building the note: beside the text it keeps one piece of XML and two bytes for each group.
/// The text is read through once before anything is written, so on bad text the same
/// ErroreColonna comes and `scrivi` is never called. The XML reaches `scrivi` in pieces of
/// about `pezzo` bytes; an exception from `scrivi` stops the writing.
TELIERA_MODEL_EXPORT void ScriviXMLDaNODUX(std::string_view testo,
                                           const std::function<void(std::string_view)>& scrivi,
                                           std::size_t pezzo = 1 << 16);

/// ScriviXMLDaNODUX, save that an entry of fewer than 1 thread, which that XML writes without a
/// count and so reads back as 1 thread, raises ErroreColonna at the column where it starts,
/// before anything is written.
TELIERA_MODEL_EXPORT void
ScriviXMLFedeleDaNODUX(std::string_view testo, const std::function<void(std::string_view)>& scrivi,
                       std::size_t pezzo = 1 << 16);

} // namespace teliera
