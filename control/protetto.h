#pragma once

#include <exception>

namespace teliera {

/// Logs, through Qt's logging, an error that the event handler `nome` let through.
void LogErrore(const char* nome, const char* messaggio) noexcept;

/// Runs the event handler `gestore` named `nome`; an error it lets through is logged instead of
/// reaching Qt's event loop, which would end the program.
template <typename F> void Protetto(const char* nome, F&& gestore) noexcept {
    try {
        gestore();
    } catch (const std::exception& e) {
        LogErrore(nome, e.what());
    } catch (...) {
        LogErrore(nome, "errore sconosciuto");
    }
}

} // namespace teliera
