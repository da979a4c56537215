/*
 * Hands each piece to stdio, which buffers it, so a full disk may show only at a later piece or at
 * the flush.
 */
#include "uscita_standard.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace teliera::app {

void ScriviSuUscita(std::string_view pezzo) {
    if (std::fwrite(pezzo.data(), 1, pezzo.size(), stdout) != pezzo.size())
        throw ErroreScrittura(std::string("scrittura sullo standard output: ") +
                              std::strerror(errno));
}

} // namespace teliera::app
