#pragma once

// What only the root of a note carries, held by the root apart from its own fields.

#include <teliera/articolo.h>
#include <teliera/filato.h>
#include <teliera/gruppo.h>

#include <vector>

namespace teliera {

struct Gruppo::DatiNota {
    std::vector<Filato> filati;
    teliera::Articolo articolo;
};

} // namespace teliera
