#pragma once

// The two halves of the walk: the rows of the base, and the groups above it.

#include "impaginazione.h"

namespace teliera {

/// The rows of `base`, each with its bracket, and a bracket for every group below, inside
/// `esterna`.
void RigheDellaBase(Impaginazione& imp, const GruppoPtr& base, uint32_t esterna,
                    const std::string& preRipetizione);

/// A new bracket for `g`, inside bracket `esterna`, labelled with its repeat count.
uint32_t NuovaParentesi(Impaginazione& imp, const Gruppo& g, uint32_t esterna, bool descrivibile,
                        const std::string& preRipetizione);

/// The brackets of `imp.sopra`, the groups above the base, outermost first so that each one's
/// enclosing bracket exists; each one's index, innermost first.
std::vector<uint32_t> ParentesiSopra(Impaginazione& imp, const GruppoPtr& base,
                                     const std::string& preRipetizione);

/// The rows of the brackets above the base, once the base's rows are known.
void ChiudiSopra(Impaginazione& imp, const std::vector<uint32_t>& parentesiSopra);

/// `base` and the groups above it, innermost first, up to, not including, the root of the tree
/// that the back links reach; a back link that loops ends the chain.
std::vector<GruppoPtr> Sopra(const GruppoPtr& base);

/// Where the labels, the brackets and the descriptions stand.
void MisuraColonne(Impaginazione& imp, const RegoleImpaginazione& regole,
                   const MisuraTesto& misura);

} // namespace teliera
