#pragma once

#include <cstdint>

namespace teliera {

/// A new object identity: the millisecond tick count, or one above the last identity handed out
/// when the clock has not advanced. Strictly increasing across the process (modulo the 32-bit
/// wrap of the tick count), distinct for every call, safe from any thread, never waits. A thread
/// reserves a few at a time while no other thread takes any, so that a note read in one thread
/// pays one atomic exchange per batch; identities that another thread's call left unused are
/// skipped.
int32_t NuovoID();

} // namespace teliera
