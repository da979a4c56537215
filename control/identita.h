#pragma once

#include <teliera/tipi.h>

#include <cstdint>

namespace teliera {

struct Stato;

/// Whether `a` and `b` hold the very same object (identity, not equal values); false for the
/// empty value.
bool Stesso(const Elemento& a, const Elemento& b);

/// 1-based position of the very object `elemento` among the direct items of `padre`; 0 when it
/// is not there.
int32_t Posizione(const Gruppo& padre, const Elemento& elemento);

/// 1-based position of the very object held by `elemento` (a Filo or a Gruppo) among the
/// direct items of its parent group; 0 for anything else, for an item without a parent and for
/// one its parent does not hold. Never raises.
int32_t PosizioneInGruppo(const Elemento& elemento) noexcept;

/// Row of the very thread entry `filo` as last drawn; 0 when no row shows it.
int32_t RigaDelFilo(const Stato& stato, const Filo* filo);

} // namespace teliera
