#pragma once

#include <teliera/qtplatform_export.h>

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class QFont;

class QSettings;

namespace teliera {

/// Where a host keeps the saved properties of a control: values by key, each read with a
/// default and written with one. A value is a number, a Boolean, a text, or a map of such
/// values under names (a font, kept as its separate attributes).
class TELIERA_QTPLATFORM_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;

    /// The value stored under `Name`, or `DefaultValue` when none is.
    virtual QVariant ReadProperty(const QString& Name, const QVariant& DefaultValue) const = 0;

    /// Stores `Value` under `Name`. A value equal to `DefaultValue` is not stored: the key is
    /// left without a value, so that reading gives the default again.
    virtual void WriteProperty(const QString& Name, const QVariant& Value,
                               const QVariant& DefaultValue) = 0;

protected:
    PropertyBag() = default;
    /// Copying is left to the bags themselves, so that a bag is never copied as its base.
    PropertyBag(const PropertyBag&) = default;
    /// Assigning too, for the same reason.
    PropertyBag& operator=(const PropertyBag&) = default;
};

/// A property bag that keeps its values in memory, as they were written.
class TELIERA_QTPLATFORM_EXPORT MemoryPropertyBag : public PropertyBag {
public:
    QVariant ReadProperty(const QString& Name, const QVariant& DefaultValue) const override;
    void WriteProperty(const QString& Name, const QVariant& Value,
                       const QVariant& DefaultValue) override;

    /// Every value stored, by key.
    const QMap<QString, QVariant>& Valori() const { return valori_; }

    /// Stores `Value` under `Name` as a host or a hand-edited file might, default or not.
    void Imposta(const QString& Name, const QVariant& Value) { valori_.insert(Name, Value); }

private:
    QMap<QString, QVariant> valori_;
};

/// A property bag over the host's QSettings, under its current group. A map is written as a
/// group of its own keys, so that a settings file stays readable by a person; read back, every
/// value is the text the file holds. A settings file that cannot be read or written raises
/// Errore.
class TELIERA_QTPLATFORM_EXPORT SettingsPropertyBag : public PropertyBag {
public:
    /// A bag over `settings`, which must outlive it.
    explicit SettingsPropertyBag(QSettings& settings) : settings_(settings) {}

    QVariant ReadProperty(const QString& Name, const QVariant& DefaultValue) const override;
    void WriteProperty(const QString& Name, const QVariant& Value,
                       const QVariant& DefaultValue) override;

private:
    void Verifica() const;

    QSettings& settings_;
};

/// A whole number as a bag gives it back: a number, or the text of one (a settings file gives
/// back every value as text); std::nullopt for anything else, a Boolean included.
TELIERA_QTPLATFORM_EXPORT std::optional<int64_t> InteroSalvato(const QVariant& valore);
/// A Boolean as a bag gives it back: true, false, or the text "true", "false", "1", "-1", "0".
TELIERA_QTPLATFORM_EXPORT std::optional<bool> BooleanoSalvato(const QVariant& valore);
/// A finite real number as a bag gives it back, as a number or as its text.
TELIERA_QTPLATFORM_EXPORT std::optional<double> RealeSalvato(const QVariant& valore);

/// A font as its separate attributes: Name, Size (points), Bold, Italic, Underline,
/// Strikethrough, Weight (1 to 1000) and Charset (2 for a symbol font, otherwise 0; Qt
/// chooses the script from the text, so it is kept for other readers, not applied).
TELIERA_QTPLATFORM_EXPORT QVariantMap AttributiFont(const QFont& font);
/// The font `base` with the attributes present in `attributi` applied; std::nullopt when one
/// of them is not valid for its attribute or `attributi` is no map.
TELIERA_QTPLATFORM_EXPORT std::optional<QFont> FontDaAttributi(const QVariant& attributi,
                                                               const QFont& base);

} // namespace teliera
