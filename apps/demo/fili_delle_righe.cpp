#include "fili_delle_righe.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <algorithm>
#include <unordered_map>

namespace teliera::demo {

namespace {

// Whether the walk reaches some entry twice (a group or an entry held in two places): then a
// row's entry counts from its first time, not from where the walk stands.
bool VociRipetute(const std::vector<FiliDiUnaVoce>& voci) {
    std::vector<const Filo*> indirizzi;
    indirizzi.reserve(voci.size());
    for (const FiliDiUnaVoce& v : voci)
        indirizzi.push_back(v.Voce);
    std::sort(indirizzi.begin(), indirizzi.end());
    return std::adjacent_find(indirizzi.begin(), indirizzi.end()) != indirizzi.end();
}

} // namespace

void FiliDelleRighe::Misura(const VistaTeliera& vista) {
    const auto tabella = vista.TabellaFili();
    const std::vector<FiliDiUnaVoce> voci = FiliDelleVoci(*vista.GruppoNota(), tabella.size());
    fili_.assign(tabella.size(), nullptr);
    campi_.assign(tabella.size(), std::nullopt);
    // The rows are drawn in the order of the walk, one for each time it reaches an entry.
    std::unordered_map<const Filo*, std::optional<CampoFili>> prime;
    const bool inOrdine = !VociRipetute(voci);
    for (std::size_t r = 1; r < tabella.size(); ++r) {
        fili_[r] = tabella[r].Filo;
        if (inOrdine && r <= voci.size() && voci[r - 1].Voce == fili_[r].get()) {
            campi_[r] = voci[r - 1].Campo;
            continue;
        }
        if (prime.empty())
            for (const FiliDiUnaVoce& v : voci)
                prime.try_emplace(v.Voce, v.Campo);
        if (const auto it = prime.find(fili_[r].get()); it != prime.end())
            campi_[r] = it->second;
    }
}

void FiliDelleRighe::Ridisegnata() {
    fili_.clear();
    campi_.clear();
    guardata_ = false;
}

std::optional<CampoFili> FiliDelleRighe::Di(const VistaTeliera& vista, int32_t riga) {
    const auto tabella = vista.TabellaFili();
    const auto r = std::size_t(riga);
    if (r == 0 || r >= tabella.size())
        return std::nullopt;
    if (fili_.size() == tabella.size() && fili_[r] == tabella[r].Filo)
        return campi_[r];
    if (!guardata_) {
        guardata_ = true;
        const FiloVisto filo = tabella[r].Filo;
        return filo ? FiliDellaVoce(*vista.GruppoNota(), *filo) : std::nullopt;
    }
    Misura(vista);
    guardata_ = false;
    return campi_[r];
}

} // namespace teliera::demo
