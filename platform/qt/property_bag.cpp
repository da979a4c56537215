/*
 * Keeps named properties in memory or in QSettings, and turns loosely typed stored values back
 * into numbers, booleans and fonts. Both bags leave out a value equal to its default, so a reader
 * must pass the default the writer used to get the same value back. The converters answer nullopt
 * for what they cannot accept, and FontDaAttributi relies on them to rebuild a font from a map
 * such as AttributiFont makes.
 */
#include <teliera/errore.h>
#include <teliera/property_bag.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSettings>

#include <cmath>

namespace teliera {

QVariant MemoryPropertyBag::ReadProperty(const QString& Name, const QVariant& DefaultValue) const {
    return valori_.value(Name, DefaultValue);
}

void MemoryPropertyBag::WriteProperty(const QString& Name, const QVariant& Value,
                                      const QVariant& DefaultValue) {
    // Removing the entry, rather than just skipping the insert, keeps an earlier value from
    // surviving a return to the default.
    if (Value == DefaultValue)
        valori_.remove(Name);
    else
        valori_.insert(Name, Value);
}

void SettingsPropertyBag::Verifica() const {
    // QSettings throws nothing itself and only records errors in its status, so reads and writes
    // come through here first.
    switch (settings_.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw Errore("impostazioni non accessibili: " + settings_.fileName().toStdString());
    case QSettings::FormatError:
        throw Errore("impostazioni non leggibili: " + settings_.fileName().toStdString());
    }
}

QVariant SettingsPropertyBag::ReadProperty(const QString& Name,
                                           const QVariant& DefaultValue) const {
    Verifica();
    // A map is stored as a group of keys and has no value under Name itself, so the group has to
    // be looked for before the plain value.
    if (settings_.childGroups().contains(Name)) {
        QVariantMap attributi;
        settings_.beginGroup(Name);
        for (const QString& chiave : settings_.childKeys())
            attributi.insert(chiave, settings_.value(chiave));
        // Must balance beginGroup, or every later key would be looked up below Name.
        settings_.endGroup();
        return attributi;
    }
    return settings_.value(Name, DefaultValue);
}

void SettingsPropertyBag::WriteProperty(const QString& Name, const QVariant& Value,
                                        const QVariant& DefaultValue) {
    Verifica();
    // What the key held before goes, value or group, so that no stale attribute stays.
    settings_.remove(Name);
    if (Value == DefaultValue)
        return;
    // Each entry gets its own key below Name: a map with Bold stored under "Font" becomes
    // "Font/Bold", which ReadProperty gathers into a map again. An empty map writes no key and so
    // reads back as the default.
    if (Value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap attributi = Value.toMap();
        for (auto it = attributi.cbegin(); it != attributi.cend(); ++it)
            settings_.setValue(Name + u'/' + it.key(), it.value());
    } else {
        settings_.setValue(Name, Value);
    }
}

// Settings kept as text come back as strings, so " 12 " is trimmed and gives 12, while "12.5" or
// "abc" gives nullopt. A boolean is refused although QVariant would convert it to 0 or 1.
std::optional<int64_t> InteroSalvato(const QVariant& v) {
    bool ok = false;
    const int64_t n = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLongLong(&ok)
                                                       : v.toLongLong(&ok);
    if (!ok || v.typeId() == QMetaType::Bool)
        return std::nullopt;
    return n;
}

std::optional<bool> BooleanoSalvato(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Going through text lets strings and integers share one test: "TRUE", 1 and -1 are true, 0 is
    // false, and 2 or an empty value is neither.
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("-1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<double> RealeSalvato(const QVariant& v) {
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    // The finite check is needed because Qt also parses "inf" and "nan" as doubles.
    if (!ok || v.typeId() == QMetaType::Bool || !std::isfinite(d))
        return std::nullopt;
    return d;
}

QVariantMap AttributiFont(const QFont& font) {
    // pointSizeF is -1 for a font sized in pixels; QFontInfo then supplies the size in points.
    const double punti = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const bool simboli =
        QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Symbol);
    return {
        {QStringLiteral("Name"), font.family()},
        {QStringLiteral("Size"), punti},
        {QStringLiteral("Bold"), font.bold()},
        {QStringLiteral("Italic"), font.italic()},
        {QStringLiteral("Underline"), font.underline()},
        {QStringLiteral("Strikethrough"), font.strikeOut()},
        {QStringLiteral("Weight"), static_cast<int>(font.weight())},
        {QStringLiteral("Charset"), simboli ? 2 : 0},
    };
}

// An attribute that is absent keeps the value of base, but one that is present and unusable
// rejects the whole font. The changes are made on a copy, so a rejected map leaves base as it was.
std::optional<QFont> FontDaAttributi(const QVariant& attributi, const QFont& base) {
    if (attributi.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap a = attributi.toMap();
    QFont f = base;
    if (a.contains(QStringLiteral("Name"))) {
        const QString nome = a.value(QStringLiteral("Name")).toString().trimmed();
        if (nome.isEmpty())
            return std::nullopt;
        f.setFamily(nome);
    }
    if (a.contains(QStringLiteral("Size"))) {
        const auto punti = RealeSalvato(a.value(QStringLiteral("Size")));
        if (!punti || *punti <= 0 || *punti > 2048)
            return std::nullopt;
        f.setPointSizeF(*punti);
    }
    if (a.contains(QStringLiteral("Weight"))) {
        const auto peso = InteroSalvato(a.value(QStringLiteral("Weight")));
        // QFont takes weights from 1 to 1000, so the range is checked before the cast to its enum.
        if (!peso || *peso < 1 || *peso > 1000)
            return std::nullopt;
        f.setWeight(static_cast<QFont::Weight>(*peso));
    }
    if (a.contains(QStringLiteral("Charset"))) {
        const auto insieme = InteroSalvato(a.value(QStringLiteral("Charset")));
        // The character set is only checked for its range; the font returned does not depend on
        // it.
        if (!insieme || *insieme < 0 || *insieme > 255)
            return std::nullopt;
    }
    const struct {
        const char* nome;
        void (QFont::*imposta)(bool);
    } interruttori[] = {{"Italic", &QFont::setItalic},
                        {"Underline", &QFont::setUnderline},
                        {"Strikethrough", &QFont::setStrikeOut}};
    for (const auto& i : interruttori) {
        const QString nome = QLatin1String(i.nome);
        if (!a.contains(nome))
            continue;
        const auto valore = BooleanoSalvato(a.value(nome));
        if (!valore)
            return std::nullopt;
        (f.*i.imposta)(*valore);
    }
    // Has to follow the weight, since bold() is derived from it: weight 600 with Bold true stays
    // 600, while weight 400 with Bold true becomes 700.
    if (a.contains(QStringLiteral("Bold"))) {
        const auto grassetto = BooleanoSalvato(a.value(QStringLiteral("Bold")));
        if (!grassetto)
            return std::nullopt;
        // Bold only where it disagrees with the weight, which it would otherwise round to 700.
        if (*grassetto != f.bold())
            f.setBold(*grassetto);
    }
    return f;
}

} // namespace teliera
