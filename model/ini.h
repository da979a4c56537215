#pragma once

// A reader for INI texts: sections in square brackets, key=value lines, ';' comments. It keeps
// every line with its number so that the formats built on it can say where a value is wrong.

#include <teliera/errore.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace teliera {

/// A line that breaks the INI form itself.
class ErroreIni : public Errore {
public:
    ErroreIni(int riga, std::string linea, const std::string& cosa)
        : Errore("riga " + std::to_string(riga) + ": " + cosa), riga(riga),
          linea(std::move(linea)) {}

    int riga;          ///< 1-based line number
    std::string linea; ///< the line, without comment and blanks around
};

/// One line of a section: key and value with the blanks around them removed.
struct VoceIni {
    std::string_view chiave;
    std::string_view valore;
    int riga = 0;        ///< 1-based line number in the text
    bool uguale = false; ///< whether the line holds a '='; without one the whole line is the key
};

/// A section with its lines in text order; a name that occurs twice gathers both parts.
struct SezioneIni {
    std::string_view nome; ///< as first written
    int riga = 0;          ///< line of the first header
    std::vector<VoceIni> voci;

    /// The lines whose key is `chiave`, letters in any case.
    std::vector<const VoceIni*> Trova(std::string_view chiave) const;
};

/// The sections of an INI text. Views point into the text given, which must outlive this.
class TestoIni {
public:
    /// Splits `testo` into sections. Lines end in LF, CR LF or CR; a UTF-8 byte order mark is
    /// skipped; lines before the first header and blank lines are dropped. A header without its
    /// ']' raises ErroreIni, since its lines would silently fall into the section before it.
    explicit TestoIni(std::string_view testo);

    /// The section named `nome`, letters in any case; null when the text has none.
    const SezioneIni* Sezione(std::string_view nome) const;

private:
    std::vector<SezioneIni> sezioni_;
    std::unordered_map<std::string, std::size_t> indice_; // upper-case name to sezioni_ index
};

} // namespace teliera
