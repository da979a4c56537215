#pragma once

// The printout's own words, in the language of the translation the host loaded.

#include <QCoreApplication>

#include <string>

namespace teliera {

/// `testo`, a word of the printout marked with QT_TRANSLATE_NOOP("Stampa", ...), in the language
/// of the translation loaded; byte for byte as written (Italian) without one.
inline std::string Parola(const char* testo) {
    return QCoreApplication::translate("Stampa", testo).toStdString();
}

} // namespace teliera
