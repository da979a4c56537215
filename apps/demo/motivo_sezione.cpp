#include "motivo_sezione.h"

#include <teliera/testo_errore.h>

#include <QCoreApplication>
#include <QRegularExpression>

namespace teliera::demo {

namespace {

// The reasons the library gives for a section it does not use, %1... where they quote what
// changes; the first that fits the whole reason is taken.
constexpr const char* Motivi[] = {
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione", "la sezione non ha la nota di questo lato"),
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione", "il NODUX della sezione non si legge: %1"),
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione",
                      "la nota della sezione non ha i %1 fili del file"),
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione",
                      "la nota della sezione non segue l'ordine dei colori al filo %1"),
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione", "Versione mancante non nota"),
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione", "Versione %1 non nota"),
    QT_TRANSLATE_NOOP("teliera::demo::MotivoSezione", "%1 ripetuto alla riga %2"),
};

// `modello` as a pattern of the whole text, each %n a part taken as it is.
QRegularExpression Forma(const QString& modello) {
    static const QRegularExpression segnaposto(QStringLiteral("%[1-9]"));
    QString forma;
    qsizetype da = 0;
    for (auto it = segnaposto.globalMatch(modello); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        forma += QRegularExpression::escape(modello.mid(da, m.capturedStart() - da)) +
                 QStringLiteral("(.*)");
        da = m.capturedEnd();
    }
    forma += QRegularExpression::escape(modello.mid(da));
    return QRegularExpression(QRegularExpression::anchoredPattern(forma),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString MotivoSezione(const std::string& motivo) {
    const QString testo = QString::fromStdString(motivo);
    for (const char* modello : Motivi) {
        const QRegularExpressionMatch m = Forma(QString::fromUtf8(modello)).match(testo);
        if (!m.hasMatch())
            continue;
        const QString tradotto =
            QCoreApplication::translate("teliera::demo::MotivoSezione", modello);
        // The two-part arg fills both in one pass, so that a quoted "%2" stays as it is.
        if (m.lastCapturedIndex() == 0)
            return tradotto;
        if (m.lastCapturedIndex() == 1)
            return tradotto.arg(TestoErrore(m.captured(1)));
        return tradotto.arg(TestoErrore(m.captured(1)), TestoErrore(m.captured(2)));
    }
    return TestoErrore(testo);
}

} // namespace teliera::demo
