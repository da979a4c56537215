#include "identita.h"

#include <atomic>
#include <ctime>

namespace teliera {

namespace {

uint32_t Tick() {
    // The coarse clock is the kernel's tick: as fine as a tick count needs, and cheaper to read.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    const uint64_t ms = uint64_t(t.tv_sec) * 1000u + uint64_t(t.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms); // the 32-bit tick count wraps, as the system clock does
}

std::atomic<uint32_t>& Ultimo() {
    static std::atomic<uint32_t> ultimo{Tick() - 1u};
    return ultimo;
}

} // namespace

int32_t NuovoID() {
    std::atomic<uint32_t>& ultimo = Ultimo();
    const uint32_t tick = Tick();
    uint32_t precedente = ultimo.load(std::memory_order_relaxed);
    uint32_t prossimo;
    do {
        // Compare along the circle of 32-bit values, so the order survives the tick's wrap.
        prossimo = static_cast<int32_t>(tick - precedente) > 0 ? tick : precedente + 1u;
    } while (!ultimo.compare_exchange_weak(precedente, prossimo, std::memory_order_relaxed));
    return static_cast<int32_t>(prossimo); // modular conversion, well defined since C++20
}

} // namespace teliera
