#include "identita.h"

#include <algorithm>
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

// Whether `a` comes after `b` along the circle of 32-bit values, so the order survives the
// tick's wrap.
bool Dopo(uint32_t a, uint32_t b) {
    return static_cast<int32_t>(a - b) > 0;
}

// The last identity reserved by any thread.
std::atomic<uint32_t>& Ultimo() {
    static std::atomic<uint32_t> ultimo{Tick() - 1u};
    return ultimo;
}

// The identities a thread reserved at once, up to `fine`, and the next of them to hand out.
// They may be handed out only while Ultimo() still holds `fine`: any identity another thread
// reserved since lies above them, and a call that follows it would go back in time.
struct Riserva {
    uint32_t prossimo = 0;
    uint32_t fine = 0;
    uint32_t lotto = 0; // how many the next reservation takes
    bool valida = false;
};

// Doubled while the thread stays the only one reserving, down to one as soon as another thread
// reserves too: the identities left unused when another thread steps in stay few.
constexpr uint32_t LottoMassimo = 64;

int32_t Prenota(Riserva& r, uint32_t tick) {
    std::atomic<uint32_t>& ultimo = Ultimo();
    uint32_t precedente = ultimo.load(std::memory_order_relaxed);
    r.lotto = r.valida && precedente == r.fine ? std::min(r.lotto * 2, LottoMassimo) : 1u;
    uint32_t primo;
    do {
        primo = Dopo(tick, precedente) ? tick : precedente + 1u;
    } while (
        !ultimo.compare_exchange_weak(precedente, primo + r.lotto - 1u, std::memory_order_relaxed));
    r.prossimo = primo + 1u;
    r.fine = primo + r.lotto - 1u;
    r.valida = true;
    return static_cast<int32_t>(primo); // modular conversion, well defined since C++20
}

} // namespace

int32_t NuovoID() {
    thread_local Riserva riserva;
    const uint32_t tick = Tick();
    // Ultimo() is read and not written: a reservation of another thread that came before this
    // call is seen here, as every write to one atomic is seen by what follows it.
    if (riserva.valida && Ultimo().load(std::memory_order_relaxed) == riserva.fine) {
        const uint32_t id = Dopo(tick, riserva.prossimo) ? tick : riserva.prossimo;
        if (!Dopo(id, riserva.fine)) {
            riserva.prossimo = id + 1u;
            return static_cast<int32_t>(id);
        }
    }
    return Prenota(riserva, tick);
}

} // namespace teliera
