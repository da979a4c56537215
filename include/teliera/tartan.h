#pragma once

#include <teliera/model_export.h>

/// Tartan threadcounts: the colour code and thread count of each stripe, as tartan mills publish
/// them ("B/24 W4 B24 R2 K24 G24 W/2"), read into notes and written back from them.

#include <teliera/errore_colonna.h>
#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// One stripe: a colour code of one to three letters, in upper case, and its threads.
struct TELIERA_MODEL_EXPORT StrisciaTartan {
    /// The colour code, in upper case.
    std::string codice;
    /// Its threads, 1..32767 (a pivot's doubled with PivotTartan::mezzo).
    int16_t fili = 0;
    /// Same code and same threads.
    bool operator==(const StrisciaTartan&) const = default;
};

/// The stripes of a warp or a weft. A symmetric sett has its first and last stripe as pivots:
/// one repeat is the stripes forward, then backward leaving out both pivots.
struct TELIERA_MODEL_EXPORT SettTartan {
    /// The stripes in the order written, pivots included.
    std::vector<StrisciaTartan> strisce;
    /// Whether the first and the last stripe are pivots.
    bool simmetrico = false;
    /// Same stripes, same symmetry.
    bool operator==(const SettTartan&) const = default;
};

/// A threadcount: the warp, and the weft when the text gives one of its own.
struct TELIERA_MODEL_EXPORT Tartan {
    /// The warp's sett.
    SettTartan ordito;
    /// The weft's sett; none when the text gives the warp only.
    std::optional<SettTartan> trama;
};

/// Whether a pivot count is the whole pivot stripe (intero) or half of it (mezzo), as writers
/// differ on it.
enum class PivotTartan { intero, mezzo };

/// Reads a threadcount: stripes as a code of 1..3 letters (any case) and a count of threads,
/// parted by blanks, tabs, commas or line ends; a pivot marked with '/' before the code, between
/// code and count or after the count, only on the first and the last stripe and then on both;
/// the weft after a '.'. With PivotTartan::mezzo the pivot counts are doubled. Raises
/// ErroreColonna (the column counted in characters over the whole text) for a count of 0 or past
/// 32767, a code of more than three letters, a pivot out of place, an empty warp or weft, or any
/// other character.
TELIERA_MODEL_EXPORT Tartan LeggiTartan(std::string_view testo,
                                        PivotTartan pivot = PivotTartan::intero);

/// The usual colour of a common tartan code (K black, W white, LG light green, Br brown...), in
/// any case; none for a code the table does not hold.
TELIERA_MODEL_EXPORT std::optional<ColoreRGB> ColoreTartan(std::string_view codice);

/// The code as the table of common codes spells it ("Br", "LG"); upper case for the others.
TELIERA_MODEL_EXPORT std::string CodiceTartanScritto(std::string_view codice);

/// Each code of a threadcount and the note letter it becomes, in order of first use.
using LettereTartan = std::vector<std::pair<std::string, std::string>>;

/// A threadcount made note: the warp and the weft (the warp again when the text has no weft of
/// its own), the letter of each code, and the usual colour of each letter whose code has one.
struct TELIERA_MODEL_EXPORT NotaTartan {
    /// The warp's note.
    GruppoPtr ordito;
    /// The weft's note; the warp's again when the text has no weft.
    GruppoPtr trama;
    /// Each code and its letter, in order of first use.
    LettereTartan lettere;
    /// The usual colour of each letter whose code has one.
    MappaColori colori;
};

/// Makes notes of `tartan`. A one-letter code is its own letter, in upper case; a longer one takes
/// the letter `scelte` gives it (codes in any case), else the next of A..Z, a..z that no code of
/// the threadcount holds. A symmetric sett becomes two groups of repeat 1, "andata" (the stripes
/// forward) and "ritorno" (backward without the pivots, left out when empty); an asymmetric one
/// its stripes as they stand. Raises Errore for a choice that is not a code and a letter that can
/// be a colour, two codes on one letter, or more codes than letters.
TELIERA_MODEL_EXPORT NotaTartan NotaDaTartan(const Tartan& tartan,
                                             const std::map<std::string, std::string>& scelte = {});

/// The expansion of `nota` as a threadcount, each letter an upper-case code: symmetric with its
/// pivots when the runs of the expansion, taken cyclically, mirror around the first run and one
/// other (each pivot run standing once), else asymmetric. Reading it back gives the same
/// expansion. Raises Errore for an empty note, a letter that is not one of A..Z (codes do not
/// tell case apart), or an expansion too long to build.
TELIERA_MODEL_EXPORT std::string ScriviTartan(const Gruppo& nota);

} // namespace teliera
