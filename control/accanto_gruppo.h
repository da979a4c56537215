#pragma once

#include <teliera/tipi.h>

#include <cstdint>

namespace teliera {

class Operazioni;
struct Stato;

/// Row of the thread entry `filo` as last drawn; 0 when no row shows it.
int32_t RigaDelFilo(const Stato& stato, const Filo* filo);

/// With the group panel open, adds an empty thread just before (or, with `dopo`, just after)
/// the group it shows, in the group that holds it, and opens the thread panel on it: the way to
/// put a thread beside a group rather than inside its repeat. Nothing with the panel closed.
void AggiungiAccantoAlGruppo(Stato& stato, Operazioni& op, bool dopo);

} // namespace teliera
