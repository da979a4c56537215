#pragma once

// Shared by the Qt libraries only, never installed.

#include <QLoggingCategory>

#include <exception>
#include <source_location>
#include <utility>

namespace teliera {

/// Logs at debug level under `categoria` an error that a procedure skips, naming where.
inline void RegistraSaltato(const QLoggingCategory& categoria, const std::source_location& dove,
                            const char* messaggio) noexcept {
    try {
        if (categoria.isDebugEnabled())
            QMessageLogger(dove.file_name(), int(dove.line()), dove.function_name(),
                           categoria.categoryName())
                .debug("passo saltato in %s: %s", dove.function_name(), messaggio);
    } catch (...) {
    }
}

/// Salta (salta.h), with the skipped error logged under `categoria` instead of vanishing.
template <typename Passo>
bool SaltaRegistrato(const QLoggingCategory& (*categoria)(), Passo&& passo,
                     const std::source_location dove = std::source_location::current()) noexcept {
    try {
        std::forward<Passo>(passo)();
        return true;
    } catch (const std::exception& e) {
        RegistraSaltato(categoria(), dove, e.what());
    } catch (...) {
        RegistraSaltato(categoria(), dove, "errore sconosciuto");
    }
    return false;
}

} // namespace teliera
