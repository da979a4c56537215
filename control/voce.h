#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <variant>

namespace teliera {

/// A thread entry as the user types it in the thread panel, read: a count and a colour letter.
struct Voce {
    /// Number of threads, at least 1.
    int16_t Numero = 1;
    /// The colour letter in upper case, UTF-8.
    std::string Colore;

    friend bool operator==(const Voce&, const Voce&) = default;
};

/// Reads `testo`, an optional count followed by one colour letter, against the allowed letters
/// `lettere`: the last code point is the colour, matched without regard to case; the rest is the
/// count, through the ordinary number conversion, 1 when absent or below 1. A refused text gives
/// the message that tells the user why, letter for letter.
std::variant<Voce, QString> LeggiVoce(const QString& testo, const QStringList& lettere);

} // namespace teliera
