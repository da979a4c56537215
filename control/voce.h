#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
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

/// The colour `colore` (one code point) in upper case when it is one of `lettere`, matched
/// without regard to case, as LeggiVoce takes it; nothing otherwise.
std::optional<char32_t> LetteraAmmessa(char32_t colore, const QStringList& lettere);

/// The message that asks for one of `lettere`, as the thread panel gives it.
QString InserireLettera(const QStringList& lettere);

} // namespace teliera
