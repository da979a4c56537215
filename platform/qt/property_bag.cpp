#include <teliera/errore.h>
#include <teliera/property_bag.h>

#include <QSettings>

namespace teliera {

QVariant MemoryPropertyBag::ReadProperty(const QString& Name, const QVariant& DefaultValue) const {
    return valori_.value(Name, DefaultValue);
}

void MemoryPropertyBag::WriteProperty(const QString& Name, const QVariant& Value,
                                      const QVariant& DefaultValue) {
    if (Value == DefaultValue)
        valori_.remove(Name);
    else
        valori_.insert(Name, Value);
}

void SettingsPropertyBag::Verifica() const {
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
    if (settings_.childGroups().contains(Name)) {
        QVariantMap attributi;
        settings_.beginGroup(Name);
        for (const QString& chiave : settings_.childKeys())
            attributi.insert(chiave, settings_.value(chiave));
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
    if (Value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap attributi = Value.toMap();
        for (auto it = attributi.cbegin(); it != attributi.cend(); ++it)
            settings_.setValue(Name + u'/' + it.key(), it.value());
    } else {
        settings_.setValue(Name, Value);
    }
}

} // namespace teliera
