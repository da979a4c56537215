#pragma once

#include <teliera/model_export.h>

#include <teliera/tipi.h>
#include <teliera/titolo.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// Reads the counts of several colours, "A=30Nm, B=2/48Nm": each colour, '=' and its count as
/// LeggiTitolo reads it, separated by commas (a comma between two digits is a decimal comma),
/// blanks around each part; the empty text gives none. Raises Errore quoting the entry for any
/// other text and for a colour given twice.
TELIERA_MODEL_EXPORT std::map<std::string, Titolo> LeggiTitoli(std::string_view testo);

/// Reads the yarn prices of several colours, in currency per kilogram, "A=12.5,B=9": written as
/// LeggiTitoli writes the counts, each price a number 0 or more with '.' or ',' for its fraction.
/// Raises Errore quoting the entry for any other text.
TELIERA_MODEL_EXPORT std::map<std::string, double> LeggiPrezzi(std::string_view testo);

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
    /// Shrinkage and take-up, as a share of the loom length: 0.08 for 8%; 0 or more, below 1.
    /// The loom length is Lunghezza / (1 - Accorciamento), before the waste.
    double Accorciamento = 0;
    /// Price of each colour's yarn per kilogram; a colour without one gets no cost.
    std::map<std::string, double> Prezzi;
};

/// The yarn one colour needs.
struct TELIERA_MODEL_EXPORT FabbisognoColore {
    /// The colour as stored in the entries.
    std::string Colore;
    /// Threads of that colour across the warp.
    uint64_t Fili = 0;
    /// Fili × Lunghezza / (1 - Accorciamento) × (1 + Sfrido).
    double Metri = 0;
    /// The weight of Metri; none when the colour has no count.
    std::optional<double> Grammi;
    /// Grammi / 1000 × the colour's price; none without grams or price.
    std::optional<double> Costo;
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
    /// The cost over Colori; none when some colour has no cost.
    std::optional<double> Costo;
};

/// The yarn that `nota` needs as a warp of `dati`, counted on the tree as Totali counts: whole
/// repeats multiply, and only the cut repeat is walked, down the one path where it ends. Raises
/// Errore for a negative or non-finite length, waste or price, a shrinkage outside 0..1, for
/// threads asked of a note without any, and ErroreOverflow when one repeat of the note passes 64
/// bits.
TELIERA_MODEL_EXPORT FabbisognoFilati Fabbisogno(const Gruppo& nota, const DatiFabbisogno& dati);

} // namespace teliera
