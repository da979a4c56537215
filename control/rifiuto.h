#pragma once

#include <QString>

#include <exception>

namespace teliera {

class Teliera;

/// Reports a value refused through the meta-object system, where no exception may pass: the
/// control's Errore signal and a warning in its log, naming `proprieta` and `valore`, and why.
void SegnalaRifiuto(Teliera& controllo, const char* proprieta, const QString& valore,
                    const char* motivo) noexcept;

/// Runs `scrivi`, the setter of `proprieta` for `valore`; what it raises is reported by
/// SegnalaRifiuto instead. False when the value was refused.
template <typename Scrivi>
bool ScriviOSegnala(Teliera& controllo, const char* proprieta, const QString& valore,
                    Scrivi&& scrivi) noexcept {
    try {
        scrivi();
        return true;
    } catch (const std::exception& e) {
        SegnalaRifiuto(controllo, proprieta, valore, e.what());
    } catch (...) {
        SegnalaRifiuto(controllo, proprieta, valore, "errore sconosciuto");
    }
    return false;
}

/// A value as the refusal names it: numbers as they are, texts quoted and cut short, a map of
/// letters to colours as its pairs.
QString TestoValore(const QVariant& valore);

} // namespace teliera
