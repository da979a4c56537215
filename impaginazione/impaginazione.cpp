/*
 * Runs the layout steps in a fixed order, each adding to the same Impaginazione.
 */
#include "impaginazione.h"
#include "righe.h"

namespace teliera {

Impaginazione Impagina(const GruppoPtr& base, const RegoleImpaginazione& regole,
                       const MisuraTesto& misura) {
    Impaginazione imp;
    imp.sopra = Sopra(base);
    const std::vector<uint32_t> parentesiSopra = ParentesiSopra(imp, base, regole.preRipetizione);
    RigheDellaBase(imp, base, parentesiSopra.empty() ? Nessuno : parentesiSopra.front(),
                   regole.preRipetizione);
    ChiudiSopra(imp, parentesiSopra);
    // Comes last because the columns are computed from the rows, brackets and closing order.
    MisuraColonne(imp, regole, misura);
    return imp;
}

} // namespace teliera
