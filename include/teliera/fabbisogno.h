#pragma once

#include <teliera/model_export.h>

#include <teliera/tipi.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// A yarn count: how heavy a length of the yarn is.
struct TELIERA_MODEL_EXPORT Titolo {
    /// The system the count is given in.
    enum class Sistema {
        Nm,  ///< metric number: metres per gram
        Tex, ///< grams per 1,000 metres
    };

    /// The system of Valore.
    Sistema Unita = Sistema::Nm;
    /// The count, greater than 0.
    double Valore = 0;

    /// The grams of `metri` of this yarn.
    double Grammi(double metri) const {
        return Unita == Sistema::Nm ? metri / Valore : metri * Valore / 1000;
    }

    bool operator==(const Titolo&) const = default;
};

/// Reads a count written as a number and its system, "30Nm" or "50tex" (the system in any
/// letter case, the number with an optional fraction after '.'). Raises Errore for any other
/// text and for a count that is not greater than 0.
TELIERA_MODEL_EXPORT Titolo LeggiTitolo(std::string_view testo);

/// Reads the counts of several colours, "A=30Nm,B=50tex": each colour, '=' and its count as
/// LeggiTitolo reads it, separated by commas; the empty text gives none. Raises Errore for any
/// other text and for a colour given twice.
TELIERA_MODEL_EXPORT std::map<std::string, Titolo> LeggiTitoli(std::string_view testo);

/// What the yarn of a warp is figured from.
struct TELIERA_MODEL_EXPORT DatiFabbisogno {
    /// Length of the warp, in metres; 0 or more.
    double Lunghezza = 0;
    /// Threads across the whole warp: the note's expansion repeated, the last repeat cut where
    /// they end; none for one repeat of the note.
    std::optional<uint64_t> Fili;
    /// Share of yarn lost in warping and weaving, added to the metres: 0.05 for 5%; 0 or more.
    double Sfrido = 0;
    /// The count of each colour letter's yarn; a letter without one gets no grams.
    std::map<std::string, Titolo> Titoli;
};

/// The yarn one colour needs.
struct TELIERA_MODEL_EXPORT FabbisognoColore {
    /// The colour as stored in the entries.
    std::string Colore;
    /// Threads of that colour across the warp.
    uint64_t Fili = 0;
    /// Fili × Lunghezza × (1 + Sfrido).
    double Metri = 0;
    /// The weight of Metri; none when the colour has no count.
    std::optional<double> Grammi;
};

/// The yarn a warp needs, per colour and in all.
struct TELIERA_MODEL_EXPORT FabbisognoFilati {
    /// Every colour with threads, in order of first appearance in the expansion.
    std::vector<FabbisognoColore> Colori;
    /// The threads across: the sum over Colori.
    uint64_t Fili = 0;
    /// The metres over Colori.
    double Metri = 0;
    /// The grams over Colori; none when some colour has no count.
    std::optional<double> Grammi;
};

/// The yarn that `nota` needs as a warp of `dati`, counted on the tree as Totali counts: whole
/// repeats multiply, and only the cut repeat is walked, down the one path where it ends. Raises
/// Errore for a negative or non-finite length or waste, for threads asked of a note without any,
/// and ErroreOverflow when one repeat of the note passes 64 bits.
TELIERA_MODEL_EXPORT FabbisognoFilati Fabbisogno(const Gruppo& nota, const DatiFabbisogno& dati);

} // namespace teliera
