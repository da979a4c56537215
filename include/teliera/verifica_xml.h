#pragma once

#include <teliera/model_export.h>

#include <teliera/nodux/lettore.h>

#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// An element or an attribute of a note document that LeggiNota passes over, and where.
struct TELIERA_MODEL_EXPORT VoceSaltata {
    /// What is skipped, as a message names it: `<Colore>`, or `l'attributo colore di <Filo>`.
    std::string cosa;
    /// Where it begins in the document: its "<", or the attribute's name.
    nodux::Posizione dove;
};

/// Every element and attribute of the note document `xml` that LeggiNota would pass over, in
/// document order: an element it does not know where it stands (with all it holds, named
/// once), and every attribute, which it never reads. A misspelt `<Colore>` in place of
/// `<CodiceFilato>` drops that thread's colour without a word from LeggiNota; here it is named.
/// The children of an element read as text (`<Commento>`, `<NumeroFili>`...) give their text to
/// it and are not listed. Raises what LeggiNota raises for a document that does not read.
TELIERA_MODEL_EXPORT std::vector<VoceSaltata>
VociSaltate(std::string_view xml, nodux::Codifica codifica = nodux::Codifica::Dichiarata);

} // namespace teliera
