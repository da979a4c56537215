#pragma once

// Stretches of a sequence that repeat with some period, found for the compression of notes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace teliera {

/// The elements [inizio, fine) of a sequence, each equal to the one `periodo` places before it;
/// maximal (one more element on either side breaks the period) and of a primitive period.
struct TrattoPeriodico {
    std::size_t inizio;
    std::size_t fine;
    std::size_t periodo;
};

/// Every maximal periodic stretch of `seq` with a primitive period of at least 2 and at least
/// 2 * periodo - 2 elements: two whole periods but for one element at either end, since the
/// compression may finish those from the elements around the stretch. Each goes to `trovato`,
/// those of one period by start (the periods may come interleaved). Runs in O(n log n) for the
/// usual sequences, in about 8 bytes an element besides `seq`.
void TrovaTrattiPeriodici(const std::vector<uint64_t>& seq,
                          const std::function<void(const TrattoPeriodico&)>& trovato);

} // namespace teliera
