#pragma once

#include <teliera/model_export.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace teliera {

/// A yarn count: how heavy a length of the yarn is, as a mill writes it ("30Nm", "2/48Nm",
/// "30Ne", "150den"). A value type with no Qt, read by LeggiTitolo and written back the same by
/// ScriviTitolo.
struct TELIERA_MODEL_EXPORT Titolo {
    /// The system the count is given in.
    enum class Sistema {
        Nm,   ///< metric number: metres per gram
        Tex,  ///< grams per 1,000 metres
        Ne,   ///< English cotton count: 1 Ne = 590.5 / tex
        Dtex, ///< decitex: grams per 10,000 metres
        Den,  ///< denier: grams per 9,000 metres
    };

    /// The system of Valore.
    Sistema Unita = Sistema::Nm;
    /// The count of one ply, greater than 0.
    double Valore = 0;
    /// The plies twisted together, 1 or more: 2/48Nm is two plies of 48 Nm, 24 Nm resultant.
    uint32_t Capi = 1;

    /// The resultant count in tex: tex = 1000/Nm = 590.5/Ne = dtex/10 = denier/9, times the
    /// plies.
    double Tex() const;

    /// The grams of `metri` of this yarn.
    double Grammi(double metri) const;

    /// Same system, same count, same plies.
    bool operator==(const Titolo&) const = default;
};

/// The unit as a mill writes it after the number: "Nm", "tex", "Ne", "dtex", "den".
TELIERA_MODEL_EXPORT std::string_view NomeSistema(Titolo::Sistema s);

/// Reads a count: an optional ply and '/', a number, its system, as in "30Nm", "2/48Nm",
/// "24 Nm", "48,5Nm", "30Ne", "167dtex", "150den" (the system in any letter case, blanks
/// around, the fraction after '.' or ','). Raises Errore quoting the text and saying what is
/// wrong with it for any other text.
TELIERA_MODEL_EXPORT Titolo LeggiTitolo(std::string_view testo);

/// The count as LeggiTitolo reads it back to the same value: "2/48Nm", "30Ne", "48.5Nm".
TELIERA_MODEL_EXPORT std::string ScriviTitolo(const Titolo& t);

} // namespace teliera
