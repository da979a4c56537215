#pragma once

// The three ways the demo prints a note: on a printer, to a PDF file, on a preview image. Each
// heads the first page with the article header and then prints the list, in `font`.

#include <teliera/tipi.h>

#include <QFont>
#include <QImage>
#include <QString>

class QPrinter;

namespace teliera::demo {

/// What heads a printout.
struct Intestazione {
    /// The article's name.
    QString Articolo;
    /// The logo; a null image for none.
    QImage Logo;
};

/// The font a note prints in: `font` measured in points, as a page measures, not in pixels.
QFont FontStampa(const QFont& font);

/// Prints `nota` on the printer the user set up. Raises Errore when printing fails.
void StampaSuStampante(QPrinter& printer, const GruppoPtr& nota, const Intestazione& testa,
                       const QFont& font);

/// Prints `nota` into the PDF file `percorso` (A4), written whole or not at all: a failure
/// leaves no file there, nor a previous one changed. Raises Errore naming the file.
void EsportaPdf(const QString& percorso, const GruppoPtr& nota, const Intestazione& testa,
                const QFont& font);

/// The printout of `nota` on a picture box as wide as an A4 page's printable width: the
/// preview. Raises Errore when it cannot be made.
QImage Anteprima(const GruppoPtr& nota, const Intestazione& testa, const QFont& font);

/// The logo image of the file `percorso`; a null image for an empty path. Raises Errore naming
/// the file when it cannot be read.
QImage LeggiLogo(const QString& percorso);

} // namespace teliera::demo
