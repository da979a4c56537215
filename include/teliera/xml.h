#pragma once

#include <teliera/nodux/documento.h>
#include <teliera/tipi.h>

#include <string_view>

namespace teliera {

/// Reads a whole note XML document into a new root group: CaricaXML, then the new group's
/// Parse. An empty text gives an empty group. Raises nodux::ErroreXML for a malformed or too
/// deeply nested text and ErroreConversione for a count that does not convert; nothing of the
/// unfinished note is left then.
GruppoPtr LeggiNota(std::string_view xml);

} // namespace teliera
