#include "identita.h"

#include <atomic>
#include <chrono>

namespace teliera {

namespace {

uint32_t Tick() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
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
