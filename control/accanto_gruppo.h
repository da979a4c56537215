#pragma once

#include <teliera/tipi.h>

#include <cstdint>

namespace teliera {

class Operazioni;
struct Stato;

/// With the group panel open, adds an empty thread just before (or, with `dopo`, just after)
/// the group it shows, in the group that holds it, and opens the thread panel on it: the way to
/// put a thread beside a group rather than inside its repeat. Nothing with the panel closed.
void AggiungiAccantoAlGruppo(Stato& stato, Operazioni& op, bool dopo);

} // namespace teliera
