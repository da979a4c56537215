/*
 * Gives two kinds of error their messages, a fixed prefix before the caller's text.
 */
#include <teliera/errore.h>

namespace teliera {

ErroreOverflow::ErroreOverflow(const std::string& cosa) : Errore("Overflow: " + cosa) {}

ErroreConversione::ErroreConversione(const std::string& cosa)
    : Errore("Conversione non valida: " + cosa) {}

} // namespace teliera
