#pragma once

// The temporaries the writer leaves beside a target when its process dies while writing.

#include <string>

namespace teliera {

/// The name of the temporary for the file `nome`, for mkostemp: "." + nome + ".XXXXXX".
std::string ModelloTemporaneo(const std::string& nome);

/// Removes, in `cartella`, every temporary of `nome` that no living writer holds: a writer
/// keeps a lock on its temporary till it is renamed or removed, and the lock goes with its
/// process. Only regular files of this user named as ModelloTemporaneo makes them are touched;
/// a failure leaves the file and is not reported, since the write itself does not depend on it.
void TogliTemporaneiAbbandonati(const std::string& cartella, const std::string& nome);

} // namespace teliera
