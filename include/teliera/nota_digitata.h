#pragma once

#include <teliera/control_export.h>

#include <teliera/tipi.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

namespace teliera {

/// Reads `testo`, NODUX notation that a user pasted or typed, into a new note that the host can
/// save and open again: as LeggiNODUX, but the text is checked whole before any object is made,
/// so that a bad text stops at its column and a huge one costs no more than its reading. Raises
/// ErroreColonna where the text does not read, and Errore, saying so, when the text or the note's
/// XML would be longer than Gruppo::LimiteSviluppo bytes, which no note file may be.
TELIERA_CONTROL_EXPORT GruppoPtr LeggiNotaDigitata(std::string_view testo);

/// Raises the Errore of LeggiNotaDigitata when a note file of `byte` bytes would be longer than
/// Gruppo::LimiteSviluppo, so that it could not be opened again.
TELIERA_CONTROL_EXPORT void ControllaMisuraNota(uint64_t byte);

/// Puts every colour of `nota` through the rule of the thread panel: a colour is one of
/// `lettere`, matched without regard to case, and is stored in upper case. An entry not yet
/// filled (no colour) stays. When a colour is not one of them, the note is left as it was and
/// the message that names those colours is returned.
TELIERA_CONTROL_EXPORT std::optional<QString> ApplicaLettere(Gruppo& nota,
                                                             const QStringList& lettere);

} // namespace teliera
