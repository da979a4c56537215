#pragma once

// Reading an input whole, within a bound: a file that is too large or never ends is refused at
// once with its name, instead of growing memory until the allocation fails.

#include <cstdint>
#include <string>

namespace teliera {

/// The whole content of the file at `percorso`, of at most `limite` bytes. A regular file
/// larger than that is refused before it is read; a FIFO, a device or another file without a
/// size is read as a stream and refused as soon as it passes the bound. Raises Errore whose
/// text begins with the path and then says why.
std::string LeggiFile(const std::string& percorso, std::uint64_t limite);

/// The same for the open descriptor `fd` (standard input, say), named `nome` in messages. The
/// descriptor stays open.
std::string LeggiDescrittore(int fd, const std::string& nome, std::uint64_t limite);

} // namespace teliera
