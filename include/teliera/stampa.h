#pragma once

#include <teliera/print_export.h>

#include <teliera/fabbisogno.h>
#include <teliera/surface.h>
#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <QImage>
#include <QLocale>

#include <optional>
#include <string>
#include <string_view>

namespace teliera {

/// What the note printout takes from the control that a host without a widget gives itself.
struct TELIERA_PRINT_EXPORT OpzioniStampa {
    /// The prefix of every repeat label (the caption of the control's LblPreRipetizione).
    std::string PreRipetizione = "x";
    /// The yarn colours of the letters. When there are any, each row begins with a square of
    /// the squared paper that holds a swatch of its letter's colour (blank for a letter without
    /// one), and the labels and all right of them move one square to the right.
    MappaColori Colori;
    /// Whether the rows are followed by a summary of the note (StampaRiepilogo).
    bool Riepilogo = false;
    /// The warp whose yarn the summary figures; none for no yarn table.
    std::optional<DatiFabbisogno> Filati;
    /// The locale the summary writes its figures in, thousands grouped and a weight past a
    /// kilogram in kilograms, saying which table counts one repeat and which the whole warp;
    /// none for plain digits with a decimal point, as the command prints them.
    std::optional<QLocale> Locale;
};

/// Prints the thread entries of `GruppoBase` on `Dest` as a list on squared paper, from the
/// current text position (its left edge and the top of the first row), one row of
/// TextHeight("|") per entry, in the surface's current font: brackets and repeat labels beside
/// the rows of every group, descriptions in a column further right (at most one per row, the
/// outermost group that qualifies), wrapped in a copy so the note never changes.
///
/// The small gaps between a label, its bracket and the repeat label are pixels of the screen
/// (1/96 inch) in the surface's unit; a group already on the path of the walk is passed over,
/// however deep or looped the tree, and brackets that would stand right of the surface's width
/// are not drawn.
///
/// On a Printer brackets are drawn DrawWidth 1.5, one stroke per page, and a row that would
/// pass the page's bottom goes to a new page, headed by
/// StampaIntestazione(Dest, x0, Articolo, Logo); on a PictureBox the box grows to hold every
/// row (never shrinks); any other surface gets the list without page breaks. The text position
/// is left under the last row. Failing steps are skipped, except these, which raise Errore: a
/// null `GruppoBase`, a printer that cannot start a page, a page on which the header and one
/// row do not fit, a picture box that cannot grow.
TELIERA_PRINT_EXPORT void Stampa(Surface& Dest, std::string_view Articolo, const QImage& Logo,
                                 const GruppoPtr& GruppoBase, const OpzioniStampa& opzioni = {});

/// Prints, from the current text position at x0, a summary of the note `nota`: its Commento and
/// Disposizione, its threads per colour (with a swatch of each colour that opzioni.Colori holds,
/// and the name and count of the letter's yarn when the note's yarn table has them) and their
/// total, and, when opzioni.Filati is set, the yarn each colour needs (threads,
/// metres, grams, as Fabbisogno figures them) and the total. On a Printer a line that would
/// pass the page's bottom goes to a new page under StampaIntestazione; a PictureBox grows to
/// hold it. The text position is left under the last line. Raises Errore as Stampa does, and
/// when the yarn cannot be figured.
TELIERA_PRINT_EXPORT void StampaRiepilogo(Surface& Dest, float x0, std::string_view Articolo,
                                          const QImage& Logo, const Gruppo& nota,
                                          const OpzioniStampa& opzioni);

/// Draws the squared paper between `Y1` and `Y2` with squares of side `Passo`: horizontal lines
/// at Y1 + k × Passo up to Y2 across the whole width, vertical lines from x = 0 at k × Passo up
/// to ScaleWidth; on a printer the lines stop at the last whole square at the right and at the
/// bottom. Light grey on a picture box, dark grey on a printer, black otherwise. Draws
/// nothing when Passo is not positive or Y2 < Y1. Surface failures reach the caller.
TELIERA_PRINT_EXPORT void DisegnaGrigliaStampa(Surface& Dest, float Y1, float Y2, float Passo);

/// Wraps `Testo` in place at its blanks with CR LF so that each line, printed from `X`, ends by
/// `Larghezza` (−1: ScaleWidth); a word that does not fit goes to a line of its own, so the
/// result begins with CR LF when the first word alone does not fit. Blanks around the result
/// are removed. The empty text stays as it is; on a failure of the surface `Testo` is unchanged
/// and the failure reaches the caller.
TELIERA_PRINT_EXPORT void SpezzaTesto(Surface& Dest, std::string& Testo, float X, float Larghezza);

} // namespace teliera
