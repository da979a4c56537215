#pragma once

#include "registro_stampa.h"

#include <teliera/common.h>
#include <teliera/errore.h>
#include <teliera/surface.h>

namespace teliera {

/// Gives a surface back the font it had at construction, however the caller leaves.
class FontRipristinato {
public:
    explicit FontRipristinato(Surface& s) : s_(s), font_(CopiaFont(s.Font())) {}
    ~FontRipristinato() {
        SaltaStampa([&] { s_.SetFont(font_); });
    }
    FontRipristinato(const FontRipristinato&) = delete;
    FontRipristinato& operator=(const FontRipristinato&) = delete;

private:
    Surface& s_;
    QFont font_;
};

} // namespace teliera
