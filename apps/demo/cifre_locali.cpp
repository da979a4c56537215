#include "cifre_locali.h"

#include <QLocale>

namespace teliera::demo {

namespace {

// The C locale groups no thousands unless asked; every other locale groups them already.
QLocale Locale() {
    QLocale l;
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    return l;
}

} // namespace

QString Intero(uint64_t n) {
    return Locale().toString(static_cast<qulonglong>(n));
}

QString Decimale(double v, int decimali) {
    return Locale().toString(v, 'f', decimali);
}

QString Peso(double grammi) {
    return grammi > 1000 ? Decimale(grammi / 1000, 2) + QStringLiteral(" kg")
                         : Decimale(grammi) + QStringLiteral(" g");
}

} // namespace teliera::demo
