#pragma once

// The three ways the demo prints the note of a control: on a printer, to a PDF file, on a
// preview image. Each heads the first page with the control's article header and then prints
// the control's note, in the control's font.

#include <teliera/fabbisogno.h>

#include <QFont>
#include <QImage>
#include <QString>

class QPrinter;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

/// What heads a printout.
struct Intestazione {
    /// The article's name.
    QString Articolo;
    /// The logo; a null image for none.
    QImage Logo;
    /// Whether the note's summary follows the rows (Teliera::StampaRiepilogo).
    bool Riepilogo = false;
    /// The warp whose yarn the summary figures; none for no yarn table.
    std::optional<DatiFabbisogno> Filati = std::nullopt;
};

/// The font a note prints in: `font` measured in points, as a page measures, not in pixels.
QFont FontStampa(const QFont& font);

/// Prints the note of `nota` on the printer the user set up. Raises Errore when printing fails.
void StampaSuStampante(QPrinter& printer, const Teliera& nota, const Intestazione& testa);

/// Prints the note of `nota` into the PDF file `percorso` (A4), written whole or not at all: a
/// failure leaves no file there, nor a previous one changed. Raises Errore naming the file.
/// With `annullato` set by the time the pages are made, nothing is written and it gives false.
bool EsportaPdf(const QString& percorso, const Teliera& nota, const Intestazione& testa,
                const std::atomic_bool* annullato = nullptr);

/// The printout of the note of `nota` on a picture box as wide as an A4 page's printable width:
/// the preview. Raises Errore when it cannot be made.
QImage Anteprima(const Teliera& nota, const Intestazione& testa);

/// The logo image of the file `percorso`; a null image for an empty path. Raises Errore naming
/// the file when it cannot be read.
QImage LeggiLogo(const QString& percorso);

} // namespace teliera::demo
