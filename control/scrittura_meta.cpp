// The control's writers as the meta-object system reaches them (properties by name, forms,
// invokables): the C++ setters, with a refused value reported instead of raised.

#include "registro.h"
#include "rifiuto.h"

#include <teliera/numeri.h>
#include <teliera/teliera.h>
#include <teliera/testo_errore.h>

#include <QCoreApplication>
#include <QVariantMap>

namespace teliera {

namespace {

// Longer texts are cut in the message: an XML document may run to megabytes.
constexpr qsizetype LunghezzaMassimaValore = 60;

QString Esadecimale(quint32 numero) {
    return QStringLiteral("0x%1")
        .arg(numero, 8, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("0X"), QStringLiteral("0x"));
}

// A refused write returns false to the one who wrote by name.
void Esito(int* esito, bool scritto) {
    if (esito && !scritto)
        *esito = 0;
}

} // namespace

QString TestoValore(const QVariant& valore) {
    if (valore.typeId() == QMetaType::QVariantMap) {
        const QVariantMap mappa = valore.toMap();
        QStringList coppie;
        for (auto it = mappa.begin(); it != mappa.end(); ++it)
            coppie << it.key() + QStringLiteral(": ") + TestoValore(it.value());
        return QLatin1Char('{') + coppie.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (valore.typeId() != QMetaType::QString)
        return valore.toString();
    QString testo = valore.toString();
    if (testo.size() > LunghezzaMassimaValore)
        testo = testo.left(LunghezzaMassimaValore) + QChar(0x2026);
    return QLatin1Char('"') + testo + QLatin1Char('"');
}

void SegnalaRifiuto(Teliera& controllo, const char* proprieta, const QString& valore,
                    const char* motivo) noexcept {
    try {
        const QString messaggio =
            QCoreApplication::translate("Teliera", "Il valore %1 di %2 è rifiutato: %3")
                .arg(valore, QLatin1String(proprieta), TestoErrore(QString::fromUtf8(motivo)));
        qCWarning(lcControllo, "%s", qPrintable(messaggio));
        emit controllo.Errore(messaggio);
    } catch (...) {
    }
}

// Each writer takes where Qt wants the outcome first: the write it makes may write others.

void Teliera::ScriviXML(const QString& valore) {
    int* const esito = EsitoScrittura();
    Esito(esito, ScriviOSegnala(*this, "XML", TestoValore(valore), [&] { SetXML(valore); }));
}

void Teliera::ScriviAppearance(int valore) {
    int* const esito = EsitoScrittura();
    Esito(esito, ScriviOSegnala(*this, "Appearance", QString::number(valore),
                                [&] { SetAppearance(checked16(valore)); }));
}

void Teliera::ScriviBackColor(quint32 valore) {
    int* const esito = EsitoScrittura();
    Esito(esito,
          ScriviOSegnala(*this, "BackColor", Esadecimale(valore), [&] { SetBackColor(valore); }));
}

void Teliera::ScriviBorderStyle(int valore) {
    int* const esito = EsitoScrittura();
    Esito(esito, ScriviOSegnala(*this, "BorderStyle", QString::number(valore),
                                [&] { SetBorderStyle(checked16(valore)); }));
}

void Teliera::ScriviForeColor(quint32 valore) {
    int* const esito = EsitoScrittura();
    Esito(esito,
          ScriviOSegnala(*this, "ForeColor", Esadecimale(valore), [&] { SetForeColor(valore); }));
}

} // namespace teliera
