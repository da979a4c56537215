/*
 * Drops the leading path and colon from an error: for a.xml, "a.xml: not found" becomes "not
 * found"; other texts stay whole.
 */
#include "motivo_errore.h"

#include <QByteArray>
#include <QFile>

namespace teliera::demo {

QString MotivoErrore(const std::exception& e, const QString& percorso) {
    const QByteArray testo(e.what());
    const QByteArray davanti = QFile::encodeName(percorso) + ": ";
    return QString::fromLocal8Bit(testo.startsWith(davanti) ? testo.mid(davanti.size()) : testo);
}

} // namespace teliera::demo
