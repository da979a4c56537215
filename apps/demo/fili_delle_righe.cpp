#include "fili_delle_righe.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

namespace teliera::demo {

void FiliDelleRighe::Misura(const VistaTeliera& vista) {
    const auto tabella = vista.TabellaFili();
    const auto voci = FiliDelleVoci(*vista.GruppoNota());
    fili_.assign(tabella.size(), nullptr);
    campi_.assign(tabella.size(), std::nullopt);
    for (std::size_t r = 1; r < tabella.size(); ++r) {
        fili_[r] = tabella[r].Filo;
        if (const auto it = fili_[r] ? voci.find(fili_[r].get()) : voci.end(); it != voci.end())
            campi_[r] = it->second;
    }
}

std::optional<CampoFili> FiliDelleRighe::Di(const VistaTeliera& vista, int32_t riga) {
    const auto tabella = vista.TabellaFili();
    const auto r = std::size_t(riga);
    if (fili_.size() != tabella.size() || r >= fili_.size() || fili_[r] != tabella[r].Filo)
        Misura(vista);
    return r < campi_.size() ? campi_[r] : std::nullopt;
}

} // namespace teliera::demo
