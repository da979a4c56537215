#pragma once

#include <teliera/model_export.h>

#include <teliera/nodux/documento.h>
#include <teliera/nodux/lettore.h>
#include <teliera/tipi.h>

#include <string_view>

namespace teliera {

/// Reads a whole note XML document into a new root group, as CaricaXML and the new group's
/// Parse would, but straight from the text, without a DOM. `xml` is the bytes of a file
/// (decoded by their byte order mark or declaration) or, with nodux::Codifica::UTF8, a text
/// already decoded. An empty text gives an empty group. Raises nodux::ErroreXML for a
/// malformed or undecodable text, ErroreConversione for a count that does not convert and
/// Errore for a nesting deeper than Gruppo::LimiteAnnidamento; a fault of the markup anywhere
/// in the text wins over the others. Nothing of the unfinished note is left then.
TELIERA_MODEL_EXPORT GruppoPtr LeggiNota(std::string_view xml,
                                         nodux::Codifica codifica = nodux::Codifica::Dichiarata);

} // namespace teliera
