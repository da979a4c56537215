#include "stampa_nota.h"

#include <teliera/errore.h>
#include <teliera/print.h>
#include <teliera/teliera.h>

#include <QFile>
#include <QImageReader>
#include <QPrinter>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace teliera::demo {

namespace {

// The printable width of an A4 page (190 mm) at the preview's 96 dpi.
constexpr int LarghezzaAnteprima = 718;

void StampaSu(Surface& s, const Teliera& nota, const Intestazione& testa) {
    s.SetFont(FontStampa(nota.Vista().Font()));
    nota.StampaIntestazione(s, 0, testa.Articolo, testa.Logo);
    nota.Stampa(s, testa.Articolo, testa.Logo);
    if (testa.Riepilogo)
        nota.StampaRiepilogo(s, testa.Articolo, testa.Logo, testa.Filati);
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

void EsportaPdf(const QString& percorso, const Teliera& nota, const Intestazione& testa) {
    const std::string nome = percorso.toStdString();
    const QString parziale = percorso + QStringLiteral(".parziale");
    {
        // QPdfWriter does not tell why it cannot write; try the folder first.
        QFile prova(parziale);
        if (!prova.open(QIODevice::WriteOnly))
            throw Errore(nome + ": " + prova.errorString().toStdString());
    }
    try {
        PrinterSurface s(parziale);
        StampaSu(s, nota, testa);
        s.Fine();
    } catch (...) {
        QFile::remove(parziale);
        throw;
    }
    // rename(2) replaces an old file in one step, so it is never lost half way.
    if (std::rename(QFile::encodeName(parziale).constData(),
                    QFile::encodeName(percorso).constData()) != 0) {
        const std::string motivo = std::strerror(errno);
        QFile::remove(parziale);
        throw Errore(nome + ": " + motivo);
    }
}

QImage Anteprima(const Teliera& nota, const Intestazione& testa) {
    ImageSurface s(LarghezzaAnteprima, 100);
    StampaSu(s, nota, testa);
    return s.Immagine();
}

QImage LeggiLogo(const QString& percorso) {
    if (percorso.isEmpty())
        return {};
    QImageReader lettore(percorso);
    QImage logo = lettore.read();
    if (logo.isNull())
        throw Errore(percorso.toStdString() + ": " + lettore.errorString().toStdString());
    return logo;
}

} // namespace teliera::demo
