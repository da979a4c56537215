#pragma once

#include <teliera/qtplatform_export.h>

#include <QString>

#include <exception>

namespace teliera {

/// The message of an error of the library in the language of the translation loaded. The
/// library writes its messages in Italian; with a catalogue that translates them (the control's
/// teliera_en.qm) a known message comes in that language, the figures and names it quotes
/// kept. Without one, or for a message it does not know, the text as it is, byte for byte.
TELIERA_QTPLATFORM_EXPORT QString TestoErrore(const QString& messaggio);

/// TestoErrore of what `e` says.
TELIERA_QTPLATFORM_EXPORT QString TestoErrore(const std::exception& e);

} // namespace teliera
