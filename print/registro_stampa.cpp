/*
 * Defines the log category behind SaltaStampa, silent below info by default.
 */
#include "registro_stampa.h"

namespace teliera {

Q_LOGGING_CATEGORY(lcStampa, "teliera.print", QtInfoMsg)

} // namespace teliera
