#pragma once

// The language of the demo's interface. Italian is the language the sources are written in:
// English comes from the translations built into the program, and Qt's own dialogs and buttons
// follow with Qt's translations.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace teliera::demo {

/// The languages the interface is offered in, by their codes for `--lingua`.
inline const QStringList LingueOfferte = {QStringLiteral("it"), QStringLiteral("en")};

/// The language for a user with the locale `sistema`: the first of its interface languages
/// that is offered, or else English. Empty for the C locale (no language set, as in scripts):
/// no translation at all, the texts as written, Qt's own included.
QString LinguaDelSistema(const QLocale& sistema);

/// The value of `--lingua` (also `--lingua=xx`) among the program's arguments, empty when it is
/// not given. Read before the command line is parsed, as the parser's texts depend on it.
QString LinguaRichiesta(const QStringList& argomenti);

/// The translations of one language installed in the application while the object lives.
class Lingua {
public:
    /// Installs the translations of `codice` (one of LingueOfferte, or empty for none): the
    /// control's and the demo's, then Qt's own from its translations folder; the language's
    /// locale becomes the default one, which writes the figures.
    explicit Lingua(const QString& codice);
    ~Lingua();
    Lingua(const Lingua&) = delete;
    Lingua& operator=(const Lingua&) = delete;

    /// The language installed.
    const QString& Codice() const { return codice_; }

private:
    QString codice_;
    QLocale precedente_;
    std::vector<std::unique_ptr<QTranslator>> traduttori_;
};

} // namespace teliera::demo
