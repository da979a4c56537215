#pragma once

// The notes the demo makes from text: from a pasted NODUX notation, and from the expansion of
// the note on screen compressed back into groups.

#include <teliera/errore.h>
#include <teliera/tipi.h>

#include <QString>
#include <QStringList>

#include <cstdint>

namespace teliera::demo {

/// Longest expansion that Comprimi is run on in the window, in threads: 2,000,000 random
/// threads compress in about a third of a second; far beyond, the window would stay frozen.
inline constexpr uint64_t LimiteComprimi = 2000000;

/// A notation that does not read: the message names the column and what was expected there.
class ErroreNotazione : public Errore {
public:
    ErroreNotazione(const std::string& messaggio, std::size_t colonna)
        : Errore(messaggio), colonna_(colonna) {}
    /// The 1-based column, in characters, where the notation stops reading.
    std::size_t Colonna() const { return colonna_; }

private:
    std::size_t colonna_;
};

/// The note written in NODUX in `testo`. Line ends and tabs count as blanks, as a notation
/// pasted from elsewhere often holds them; columns stay those of `testo`. Raises
/// ErroreNotazione with the column (1-based, in characters) and what was expected there, and
/// Errore for a note too big to open again or a colour that is not one of `lettere` (the
/// control's, by the rule of its thread panel; colours are stored in upper case).
GruppoPtr NotaDaNODUX(const QString& testo, const QStringList& lettere);

/// A new note whose expansion is that of `nota`, with runs and repeats found again by
/// Comprimi; the note's comment and arrangement go with it, the descriptions of its threads and
/// groups do not. Raises Errore, saying why, for a note whose expansion is longer than
/// LimiteComprimi or holds a colour that is not one character of the notation.
GruppoPtr NotaCompressa(const Gruppo& nota);

} // namespace teliera::demo
