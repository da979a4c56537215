#include "motivo_errore.h"

#include <teliera/testo_errore.h>

#include <QByteArray>
#include <QFile>

namespace teliera::demo {

QString MotivoErrore(const std::exception& e, const QString& percorso) {
    const QByteArray testo(e.what());
    const QByteArray davanti = QFile::encodeName(percorso) + ": ";
    // The library's own words in the language of the demo.
    return TestoErrore(
        QString::fromLocal8Bit(testo.startsWith(davanti) ? testo.mid(davanti.size()) : testo));
}

} // namespace teliera::demo
