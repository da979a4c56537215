/*
 * Words a column error, copying `atteso` into the message before the member takes it.
 */
#include <teliera/errore_colonna.h>

namespace teliera {

ErroreColonna::ErroreColonna(std::size_t colonna, std::string atteso)
    : Errore("colonna " + std::to_string(colonna) + ": si attende " + atteso), colonna_(colonna),
      atteso_(std::move(atteso)) {}

} // namespace teliera
