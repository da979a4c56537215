#include "protetto.h"

#include <QLoggingCategory>

namespace teliera {

namespace {

// The category the handlers' errors have always been logged under.
Q_LOGGING_CATEGORY(lcEventi, "teliera.eventi")

} // namespace

void LogErrore(const char* nome, const char* messaggio) noexcept {
    try {
        qCWarning(lcEventi, "%s: %s", nome, messaggio);
    } catch (...) {
    }
}

} // namespace teliera
