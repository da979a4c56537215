#include "stampa_nota.h"

#include "lavoro_lungo.h"

#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_file.h>
#include <teliera/print.h>
#include <teliera/teliera.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QPrinter>

namespace teliera::demo {

namespace {

// The printable width of an A4 page (190 mm) at the preview's 96 dpi.
constexpr int LarghezzaAnteprima = 718;

void StampaSu(Surface& s, const Teliera& nota, const Intestazione& testa) {
    s.SetFont(FontStampa(nota.Vista().Font()));
    nota.StampaIntestazione(s, 0, testa.Articolo, testa.Logo);
    nota.Stampa(s, testa.Articolo, testa.Logo);
    if (testa.Riepilogo)
        nota.StampaRiepilogo(s, testa.Articolo, testa.Logo, testa.Filati, QLocale());
}

} // namespace

QFont FontStampa(const QFont& font) {
    QFont f = font;
    // A size in pixels would print a hair high at 1200 dpi; the screen's 96 dpi sets points.
    if (f.pointSizeF() <= 0 && f.pixelSize() > 0)
        f.setPointSizeF(f.pixelSize() * 72.0 / 96.0);
    return f;
}

void StampaSuStampante(QPrinter& printer, const Teliera& nota, const Intestazione& testa) {
    PrinterSurface s(printer);
    StampaSu(s, nota, testa);
    s.Fine();
}

bool EsportaPdf(const QString& percorso, const Teliera& nota, const Intestazione& testa,
                const std::atomic_bool* annullato) {
    // Through a device of ours: the PDF engine does not tell of a failed write, the device does.
    return ScriviSalvoAnnullato(percorso, annullato, [&](QIODevice& uscita) {
        PrinterSurface s(uscita);
        StampaSu(s, nota, testa);
        s.Fine();
    });
}

QImage Anteprima(const Teliera& nota, const Intestazione& testa) {
    ImageSurface s(LarghezzaAnteprima, 100);
    StampaSu(s, nota, testa);
    return s.Immagine();
}

QImage LeggiLogo(const QString& percorso) {
    if (percorso.isEmpty())
        return {};
    // Read within a bound first: an image reader handed an endless file would never stop.
    QBuffer dati;
    dati.setData(QByteArray::fromStdString(
        teliera::LeggiFile(QFile::encodeName(percorso).toStdString(), Gruppo::LimiteSviluppo)));
    QImageReader lettore(&dati);
    QImage logo = lettore.read();
    if (logo.isNull())
        throw Errore(percorso.toStdString() + ": " + lettore.errorString().toStdString());
    return logo;
}

} // namespace teliera::demo
