/*
 * Splits a typed entry by code points: LeggiVoce has LetteraAmmessa check the last one, then
 * converts everything before it into the count. With A and B allowed, "12a" gives 12 and "A", and
 * "a" alone gives 1 and "A". A refusal comes back as the message in the variant, not as an
 * exception.
 */
#include "voce.h"

#include <teliera/errore.h>
#include <teliera/numeri.h>

#include <QChar>
#include <QCoreApplication>

#include <algorithm>

namespace teliera {

namespace {

// Simple case mapping: a letter stays one code point, so the colour stays one character.
char32_t Maiuscola(char32_t c) {
    return static_cast<char32_t>(QChar::toUpper(static_cast<uint>(c)));
}

} // namespace

std::optional<char32_t> LetteraAmmessa(char32_t colore, const QStringList& lettere) {
    const char32_t maiuscola = Maiuscola(colore);
    const bool ammessa = std::any_of(lettere.begin(), lettere.end(), [&](const QString& l) {
        const QList<uint> lettera = l.toUcs4();
        // The size test comes first, so an empty entry never reaches front(), and an entry of
        // several code points matches nothing.
        return lettera.size() == 1 && Maiuscola(lettera.front()) == maiuscola;
    });
    return ammessa ? std::optional(maiuscola) : std::nullopt;
}

QString InserireLettera(const QStringList& lettere) {
    return QCoreApplication::translate("Teliera", "Inserire una lettara compresa in %1.")
        .arg(lettere.join(QStringLiteral(", ")));
}

std::variant<Voce, QString> LeggiVoce(const QString& testo, const QStringList& lettere) {
    const QString inserire = InserireLettera(lettere);
    const QList<uint> punti = testo.toUcs4();
    // Must precede back(), which needs at least one code point.
    if (punti.isEmpty())
        return inserire + QStringLiteral(" ") +
               QCoreApplication::translate(
                   "Teliera",
                   "Se necessario, inserire la ripetizione del filo prima della lettera.");

    // The letter is judged before the count, so an entry wrong in both gets the message about the
    // letter.
    const std::optional<char32_t> ammessa = LetteraAmmessa(punti.back(), lettere);
    if (!ammessa)
        return inserire;
    const char32_t colore = *ammessa;
    const QString testoColore = QString::fromUcs4(&colore, 1);

    Voce voce;
    voce.Colore = testoColore.toStdString();
    if (punti.size() > 1) {
        const QByteArray cifre =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(punti.constData()),
                              punti.size() - 1)
                .toUtf8();
        try {
            // A converted count of 0 or -3 becomes 1 without a message; only text the conversion
            // rejects with Errore is refused.
            voce.Numero = std::max<int16_t>(
                toInt16(std::string_view(cifre.constData(), std::size_t(cifre.size()))), 1);
        } catch (const Errore&) {
            return QCoreApplication::translate(
                       "Teliera", "Le cifre precedenti il colore  del filo (%1) non sono valide.")
                .arg(testoColore);
        }
    }
    return voce;
}

} // namespace teliera
