#pragma once

// The one way the tool and the demo write a file: whole or not at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace teliera {

/// A file being written. A regular file (or a name not yet taken) is written to a temporary of
/// a unique name beside it and moved over it by Conferma(), so a failure at any step leaves the
/// old file as it was and no temporary behind. A symbolic link is followed: its target is the
/// file replaced. A FIFO, a terminal or another device is written directly, as a stream. Every
/// failure raises Errore whose text begins with the path as given and then says why.
class ScritturaFile {
public:
    /// Prepares the output to `percorso` (not "-": standard output is the caller's).
    explicit ScritturaFile(std::string percorso);
    /// Without Conferma(): the temporary is removed and the target kept.
    ~ScritturaFile();
    ScritturaFile(const ScritturaFile&) = delete;
    ScritturaFile& operator=(const ScritturaFile&) = delete;

    /// Appends `byte`. Raises Errore when the system refuses them (a full disk, a size limit).
    void Scrivi(std::string_view byte);
    /// Flushes, closes and puts the file in place. Raises Errore on any failure.
    void Conferma();

    /// The path as it was given, which messages name.
    const std::string& Percorso() const { return percorso_; }
    /// Whether the output is a stream written in place (a FIFO or a device).
    bool Flusso() const { return temporaneo_.empty(); }

private:
    [[noreturn]] void Fallisci(int motivo);
    void ScriviTutto(std::string_view byte);
    void Svuota();
    void Abbandona() noexcept;

    std::string percorso_;
    std::string destinazione_; // after the links
    std::string temporaneo_;   // empty for a stream
    std::string memoria_;      // written out in blocks: the PDF engine writes a few bytes at a time
    int fd_ = -1;
};

/// Writes `byte` as the whole content of `percorso`, as ScritturaFile does.
void ScriviFile(const std::string& percorso, std::string_view byte);

} // namespace teliera
