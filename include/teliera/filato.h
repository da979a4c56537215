#pragma once

#include <teliera/model_export.h>

#include <teliera/articolo.h>
#include <teliera/titolo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// The yarn behind one colour letter of a note, as the mill buys it. Everything but the letter
/// is optional: a table may give only the colours, or only the counts.
struct TELIERA_MODEL_EXPORT Filato {
    /// The colour letter of the entries (CodiceFilato) that this yarn stands for; not empty.
    std::string Lettera;
    /// What the mill calls the yarn: "Cotone 2/48 blu notte".
    std::string Nome;
    /// The colour as 0xRRGGBB, red in the high byte as "#RRGGBB" writes it.
    std::optional<uint32_t> Colore;
    /// The count of the yarn.
    std::optional<teliera::Titolo> Titolo;
    /// The supplier's code of the yarn.
    std::string Fornitore;
    /// Price per kilogram, 0 or more.
    std::optional<double> Prezzo;

    /// The same yarn in every field.
    bool operator==(const Filato&) const = default;
};

/// The yarn of `lettera` in `tabella`; null when the table has none.
TELIERA_MODEL_EXPORT const Filato* CercaFilato(const std::vector<Filato>& tabella,
                                               std::string_view lettera);

/// A colour as "#RRGGBB", capital hex digits.
TELIERA_MODEL_EXPORT std::string ScriviColoreRGB(uint32_t rgb);

/// Reads "#RRGGBB" (hex digits in either case) into 0xRRGGBB; std::nullopt for any other text.
TELIERA_MODEL_EXPORT std::optional<uint32_t> LeggiColoreRGB(std::string_view testo);

/// Checks a table before a note takes it: every letter given once, not blank, and every price
/// a finite number 0 or more. Raises Errore naming the first yarn that fails.
TELIERA_MODEL_EXPORT void VerificaFilati(const std::vector<Filato>& tabella);

} // namespace teliera
