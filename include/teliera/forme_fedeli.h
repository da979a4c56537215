#pragma once

#include <teliera/model_export.h>

#include <teliera/tipi.h>

#include <functional>
#include <string_view>

namespace teliera {

/// Raises Errore, naming the first entry or group it would change (its row, counted over the
/// thread entries of the note, and its NODUX), when the note XML of `nota` would not read back
/// to the same expansion and the same NODUX: an entry of fewer than 1 thread (written without a
/// count, it reads back as 1 thread), a colour of blanks that adds threads, a colour holding a
/// character no XML file can hold, a note repeated other than once.
TELIERA_MODEL_EXPORT void VerificaXMLFedele(const Gruppo& nota);

/// Raises Errore as VerificaXMLFedele does when the NODUX of `nota` would not read back to the
/// same expansion and the same NODUX: a colour that is not one character NODUX can name (3AB
/// reads back as 3A 1B), a colour of blanks that adds threads, a group with items repeated
/// fewer than once (written inline, it would count once), a note repeated other than once.
TELIERA_MODEL_EXPORT void VerificaNODUXFedele(const Gruppo& nota);

/// The note XML of `nota`, which reads back to the same note once VerificaXMLFedele passes: as
/// ScriviXML, save that a note with no items but a comment or an arrangement text is written as
/// a Nota holding them, where ScriviXML writes nothing.
TELIERA_MODEL_EXPORT void ScriviXMLFedele(const Gruppo& nota,
                                          const std::function<void(std::string_view)>& scrivi);

} // namespace teliera
