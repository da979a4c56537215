#pragma once

#include "salta_registrato.h"

namespace teliera {

/// The printout's log: at debug level, off unless the host enables it
/// (QT_LOGGING_RULES="teliera.print.debug=true"), the errors that its procedures skip.
Q_DECLARE_LOGGING_CATEGORY(lcStampa)

/// Salta, with the skipped error logged under the printout's log.
template <typename Passo>
bool SaltaStampa(Passo&& passo,
                 const std::source_location dove = std::source_location::current()) noexcept {
    return SaltaRegistrato(lcStampa, std::forward<Passo>(passo), dove);
}

} // namespace teliera
