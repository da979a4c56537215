#pragma once

#include "salta_registrato.h"

namespace teliera {

/// The control's log: values refused through the meta-object system as warnings, and at debug
/// level, off unless the host enables it (QT_LOGGING_RULES="teliera.control.debug=true"), the
/// errors that its procedures skip.
Q_DECLARE_LOGGING_CATEGORY(lcControllo)

/// Salta, with the skipped error logged under the control's log.
template <typename Passo>
bool SaltaControllo(Passo&& passo,
                    const std::source_location dove = std::source_location::current()) noexcept {
    return SaltaRegistrato(lcControllo, std::forward<Passo>(passo), dove);
}

} // namespace teliera
