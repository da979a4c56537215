/*
 * Works out a language code from the arguments or the system locale, and keeps its translators
 * installed while a Lingua lives. The two functions only compute a code. The constructor changes
 * application-wide state, the default locale and the installed translators, which the destructor
 * undoes.
 */
#include "lingua.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace teliera::demo {

QString LinguaDelSistema(const QLocale& sistema) {
    if (sistema.language() == QLocale::C)
        return {};
    for (const QString& nome : sistema.uiLanguages()) {
        // The tag is cut to its language: "it-IT" is named "it_IT", which leaves "it".
        const QString lingua = QLocale(nome).name().section(QLatin1Char('_'), 0, 0);
        if (LingueOfferte.contains(lingua))
            return lingua;
    }
    return QStringLiteral("en");
}

QString LinguaRichiesta(const QStringList& argomenti) {
    const QString opzione = QStringLiteral("--lingua");
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if (a == QStringLiteral("--"))
            break;
        // A final "--lingua" without a value matches neither form, so the result is empty.
        if (a == opzione && i + 1 < argomenti.size())
            return argomenti[i + 1];
        if (a.startsWith(opzione + QLatin1Char('=')))
            return a.mid(opzione.size() + 1);
    }
    return {};
}

Lingua::Lingua(const QString& codice) : codice_(codice) {
    if (codice.isEmpty())
        return;
    // Figures follow the language shown: "3.780,0" beside Italian words, "3,780.0" beside English.
    QLocale::setDefault(QLocale(codice));
    // Qt does not own an installed translator, so the vector keeps it alive; one that fails to
    // load is dropped silently.
    const auto installa = [this](auto&& carica) {
        auto t = std::make_unique<QTranslator>();
        if (carica(*t) && QCoreApplication::installTranslator(t.get()))
            traduttori_.push_back(std::move(t));
    };
    // The sources are Italian: only other languages need our own translations.
    if (codice != QStringLiteral("it"))
        for (const char* modulo : {"teliera", "teliera_demo"})
            installa([&](QTranslator& t) {
                return t.load(QStringLiteral(":/i18n/%1_%2.qm").arg(QLatin1String(modulo), codice));
            });
    installa([&](QTranslator& t) {
        return t.load(QLocale(codice), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

Lingua::~Lingua() {
    // Default-constructed before the constructor's body ran, precedente_ holds the earlier default
    // locale.
    QLocale::setDefault(precedente_);
    for (const auto& t : traduttori_)
        QCoreApplication::removeTranslator(t.get());
}

} // namespace teliera::demo
