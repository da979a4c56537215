/*
 * Turns colours into settings texts such as "A=255,0,0" and back. ColoriDaTesti reads what
 * TestiColori writes and silently skips entries that do not fit.
 */
#include "colori_lettere.h"

#include <QList>

namespace teliera::demo {

ColoreRGB RGB(const QColor& colore) {
    const QColor c = colore.toRgb();
    // Alpha is dropped.
    return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

QStringList TestiColori(const MappaColori& colori) {
    QStringList testi;
    for (const auto& [lettera, c] : colori)
        testi << QStringLiteral("%1=%2,%3,%4")
                     .arg(QString::fromStdString(lettera))
                     .arg(c.r)
                     .arg(c.g)
                     .arg(c.b);
    return testi;
}

MappaColori ColoriDaTesti(const QStringList& testi) {
    MappaColori colori;
    for (const QString& testo : testi) {
        // The last '=' parts them: the letter itself may be '='.
        const qsizetype uguale = testo.lastIndexOf(u'=');
        // "==1,2,3" gives the letter "=" and three parts. Without an '=' the index is -1, refused
        // just below.
        const QString lettera = testo.left(uguale);
        const QStringList parti = testo.mid(uguale + 1).split(u',');
        // Counted in code points, so a letter made of two UTF-16 units still passes as one.
        if (uguale < 0 || lettera.toUcs4().size() != 1 || lettera.trimmed().isEmpty() ||
            parti.size() != 3)
            continue;
        int valori[3];
        bool buono = true;
        // Stops at the first bad number: "A=1,256,3" loses the whole entry.
        for (int i = 0; i < 3 && buono; ++i) {
            valori[i] = parti[i].trimmed().toInt(&buono);
            buono = buono && valori[i] >= 0 && valori[i] <= 255;
        }
        if (buono)
            colori[lettera.toStdString()] = {uint8_t(valori[0]), uint8_t(valori[1]),
                                             uint8_t(valori[2])};
    }
    return colori;
}

} // namespace teliera::demo
