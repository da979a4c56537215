/*
 * Defines the log category whose level starts at info.
 */
#include "registro.h"

namespace teliera {

Q_LOGGING_CATEGORY(lcControllo, "teliera.control", QtInfoMsg)

} // namespace teliera
