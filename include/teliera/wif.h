#pragma once

#include <teliera/model_export.h>

/// Exchange of warp and weft colour orders with weaving programs through WIF 1.1 texts.

#include <teliera/errore.h>
#include <teliera/info_nota.h>
#include <teliera/tipi.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// A colour as red, green and blue in 0..255.
struct TELIERA_MODEL_EXPORT ColoreRGB {
    /// Red, 0..255.
    uint8_t r = 0;
    /// Green, 0..255.
    uint8_t g = 0;
    /// Blue, 0..255.
    uint8_t b = 0;
    /// Same red, green and blue.
    bool operator==(const ColoreRGB&) const = default;
};

/// Colour letters and their colours: "A" to 255,0,0.
using MappaColori = std::map<std::string, ColoreRGB>;

/// A WIF text that cannot be read: what() names the section, the line and what is wrong.
class TELIERA_MODEL_EXPORT ErroreWIF : public Errore {
public:
    /// The fault `cosa` of the section `sezione` at its line `riga` (0 when the section as a
    /// whole is at fault).
    ErroreWIF(std::string sezione, int riga, const std::string& cosa);

    /// The section concerned, as the text names it ("WARP COLORS").
    const std::string& Sezione() const { return sezione_; }

    /// 1-based line of the text where the fault is; 0 when the section is missing altogether.
    int Riga() const { return riga_; }

private:
    std::string sezione_;
    int riga_;
};

/// The most threads that a WIF text may give a warp or a weft, read or written.
inline constexpr std::size_t LimiteFiliWIF = 1000000;

/// The colour order of the warp or the weft of a WIF text as the file gives it.
struct TELIERA_MODEL_EXPORT OrdineWIF {
    /// The palette entry (1-based) of each thread, in thread order.
    std::vector<int32_t> voci;
    /// The colour of each palette entry that some thread uses, scaled to 0..255.
    std::map<int32_t, ColoreRGB> tavolozza;
};

/// Reads the warp (Ordito) or weft (trama) colour order of a WIF text. Raises ErroreWIF for a
/// bad file: a missing section or key, a value that is not a number, more threads than
/// LimiteFiliWIF, a thread past Threads or given twice, a palette entry not in the table, a colour
/// outside the palette's range, a thread without a colour when the section has no default Color.
TELIERA_MODEL_EXPORT OrdineWIF LeggiOrdineWIF(std::string_view testo, OrditoTramaEnum lato);

/// Letters for an order: one colour letter per thread, and each letter's colour.
struct TELIERA_MODEL_EXPORT LettereWIF {
    /// The colour letter of each thread in a row: the expansion of the note.
    std::string sviluppo;
    /// The letters used and their colours.
    MappaColori mappa;
};

/// Gives each palette entry of `ordine` a letter: the letter of `lettere` whose colour it has
/// (the first in letter order when several share it); with `standard`, else the letter of A..Z,
/// a..z that `lettere` does not hold whose ColoreStandard it has, so that what ScriviWIF wrote
/// comes back with its letters; else the next of A..Z, a..z that is neither held by `lettere`
/// nor taken so, in order of first use. Raises Errore for a key of `lettere` that is not one
/// character that can be a colour, and when more entries are used than letters remain.
TELIERA_MODEL_EXPORT LettereWIF AssegnaLettere(const OrdineWIF& ordine,
                                               const MappaColori& lettere = {},
                                               bool standard = false);

/// How a note read from a WIF text got its groups.
enum class FormaWIF {
    /// The file's colour order compressed with Comprimi: the file holds no [TELIERA] section.
    compressa,
    /// The note of the file's [TELIERA] section, whose expansion is the file's colour order.
    teliera,
    /// The colour order compressed, the [TELIERA] section set aside (NotaWIF::motivo says why).
    scartata,
};

/// A note read from a WIF text, with the colour of each of its letters.
struct TELIERA_MODEL_EXPORT NotaWIF {
    /// The root of the note, its expansion the file's colour order.
    GruppoPtr nota;
    /// The letters of the note and their colours.
    MappaColori mappa;
    /// Where the groups of the note come from.
    FormaWIF forma = FormaWIF::compressa;
    /// Why the [TELIERA] section was set aside; empty otherwise.
    std::string motivo;
};

/// The most threads that the NODUX of a [TELIERA] section may claim, checked before it is
/// expanded: a few bytes of repeats could otherwise ask for gigabytes.
inline constexpr std::size_t LimiteFiliTeliera = LimiteFiliWIF;

/// Reads the warp (Ordito) or weft (trama) colour order of a WIF text into a note. When the text
/// has a [TELIERA] section whose NODUX for that side expands to exactly the file's colour order
/// (its letters standing one for one for the palette entries), the note is that NODUX, with its
/// groups and its letters; otherwise the colour order is compressed with Comprimi, letters
/// assigned as AssegnaLettere does. The note's yarn table is the one the [TELIERA] section kept
/// (each colour as the palette has it now), or else the palette: each letter with its colour.
/// Raises as LeggiOrdineWIF and AssegnaLettere do; a
/// [TELIERA] section that cannot be used is never an error. Nothing is returned from a text that
/// is not read whole.
TELIERA_MODEL_EXPORT NotaWIF LeggiWIF(std::string_view testo, OrditoTramaEnum lato,
                                      const MappaColori& lettere = {}, bool standard = false);

/// The colour that a letter without one in the given mapping gets in a written WIF: a fixed
/// colour of its own for each of A..Z, a lighter one for a..z, a darker one for other
/// characters.
TELIERA_MODEL_EXPORT ColoreRGB ColoreStandard(std::string_view lettera);

/// Writes the expansion of `nota` as the warp (Ordito) or weft (trama) of a WIF text with
/// CR LF line ends: [WIF], [CONTENTS], [COLOR PALETTE], [COLOR TABLE], [WARP] or [WEFT] with
/// Color= the most used entry, and the colours section for the other threads. Each character of
/// the expansion is one thread; its palette entry (numbered in order of first use) has the colour
/// that `colori` gives its letter, else the one of the note's yarn table, else ColoreStandard.
/// Date= is `data`, today when empty.
/// With `sezioneTeliera`, a [TELIERA] section (declared in [CONTENTS]) also keeps the note's
/// NODUX with Versione=1, and the yarn table and the article when the note has them, so that
/// LeggiWIF gives the note back with its groups and its yarns; it is left out
/// when the NODUX holds a ';', which the INI form reads as a comment.
/// Raises Errore when the expansion is too long to build or has more than LimiteFiliWIF threads.
TELIERA_MODEL_EXPORT std::string ScriviWIF(const Gruppo& nota, OrditoTramaEnum lato,
                                           const MappaColori& colori = {},
                                           std::string_view data = {}, bool sezioneTeliera = false);

/// A WIF text as ScriviWIFConSezione writes it, and what came of its [TELIERA] section.
struct TELIERA_MODEL_EXPORT WIFScritto {
    /// The text, byte for byte what ScriviWIF writes with `sezioneTeliera`.
    std::string testo;
    /// Why the [TELIERA] section was left out (a NODUX holding ';'); empty when it is written.
    std::string senzaSezione;
};

/// ScriviWIF with `sezioneTeliera`, saying why when the section is left out, so that a host can
/// tell the user that the file will not give the note back with its groups. Raises as ScriviWIF.
TELIERA_MODEL_EXPORT WIFScritto ScriviWIFConSezione(const Gruppo& nota, OrditoTramaEnum lato,
                                                    const MappaColori& colori = {},
                                                    std::string_view data = {});

} // namespace teliera
