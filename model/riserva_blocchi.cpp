#include "riserva_blocchi.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define TELIERA_BLOCCHI_DAL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TELIERA_BLOCCHI_DAL_HEAP 1
#endif
#endif

namespace teliera::detail {

struct RiservaBlocchi::Blocco {
    Blocco* prossimo; // the next free block of its list
};

struct RiservaBlocchi::Lastra {
    Blocco* liberi = nullptr;     // the blocks given back to this slab
    std::size_t quanti = 0;       // in liberi
    std::size_t capienza = 0;     // the blocks carved from it
    Lastra* seguente = nullptr;   // in the list of slabs with free blocks
    Lastra* precedente = nullptr; // in the list of slabs with free blocks
    bool parziale = false;        // in the list of slabs with free blocks
};

struct RiservaBlocchi::Cache {
    Blocco* corrente = nullptr;       // blocks taken from and given back to first
    std::size_t quanti = 0;           // blocks in corrente
    Blocco* pieno = nullptr;          // blocks kept aside, or none
    std::size_t quantiPieno = 0;      // blocks in pieno: a batch, or the rest of a slab's blocks
    unsigned char* intatti = nullptr; // a slab taken whole: the blocks never handed out since,
    unsigned char* fine = nullptr;    // in address order up to here
};

namespace {

// Blocks given back at a time by a thread: the lock is taken once for them. Unused when the
// blocks come from the heap, as under AddressSanitizer.
[[maybe_unused]] constexpr std::size_t Lotto = 256;
// A slab's size and alignment: the slab of a block is found from the block's address.
constexpr std::size_t DimensioneLastra = std::size_t(64) << 10;
// Slabs whose blocks are all free kept for the next objects, 16 MiB: a note of a hundred
// thousand entries read again and again reuses its memory instead of carving it anew, and a
// note far larger gives the rest back once freed.
constexpr std::size_t LastreVuoteTenute = 256;
constexpr std::size_t MassimoRiserve = 8;

std::atomic<RiservaBlocchi*> riserve[MassimoRiserve];

// Whether this thread's guard has run: from then on the thread's blocks go straight to the
// reserve, as objects of static or thread duration may still be freed.
bool& Finita() {
    thread_local bool finita = false;
    return finita;
}

} // namespace

struct RiservaBlocchi::Guardia {
    Guardia() = default;
    Guardia(const Guardia&) = delete;
    Guardia& operator=(const Guardia&) = delete;
    ~Guardia() {
        Finita() = true;
        for (std::size_t i = 0; i < MassimoRiserve; ++i) {
            RiservaBlocchi* r = riserve[i].load(std::memory_order_acquire);
            Cache& c = CacheDi(i);
            if (r)
                r->RendiTutti(c);
        }
    }
};

void RiservaBlocchi::Sorveglia() {
    thread_local Guardia guardia;
    (void)guardia;
}

RiservaBlocchi::Cache& RiservaBlocchi::CacheDi(std::size_t indice) {
    thread_local Cache cache[MassimoRiserve];
    return cache[indice];
}

RiservaBlocchi::RiservaBlocchi(std::size_t dimensione, std::size_t indice)
    : dimensione_(dimensione), indice_(indice) {}

RiservaBlocchi& RiservaBlocchi::Di(std::size_t dimensione) {
    // A free block holds the links of its batch; every block starts at a multiple of 8.
    dimensione = (std::max(dimensione, sizeof(Blocco)) + 7) / 8 * 8;
    // Made for the small objects of a note: a slab holds many of them.
    if (dimensione > DimensioneLastra / 16)
        throw std::bad_alloc();
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    std::size_t i = 0;
    for (; i < MassimoRiserve; ++i) {
        RiservaBlocchi* r = riserve[i].load(std::memory_order_acquire);
        if (!r)
            break;
        if (r->dimensione_ == dimensione)
            return *r;
    }
    if (i == MassimoRiserve)
        throw std::bad_alloc(); // made for the few kinds of a note's objects only
    auto* nuova = new RiservaBlocchi(dimensione, i);
    riserve[i].store(nuova, std::memory_order_release);
    return *nuova;
}

void RiservaBlocchi::Stacca(Lastra* l) noexcept {
    (l->precedente ? l->precedente->seguente : parziali_) = l->seguente;
    if (l->seguente)
        l->seguente->precedente = l->precedente;
    l->seguente = l->precedente = nullptr;
    l->parziale = false;
    if (l->quanti == l->capienza)
        --vuote_;
}

void RiservaBlocchi::Rifornisci(Cache& c) {
    const std::lock_guard<std::mutex> lock(mutex_);
    Lastra* l = parziali_;
    if (l) {
        Stacca(l);
        const std::size_t quanti = std::exchange(l->quanti, 0);
        Blocco* liberi = std::exchange(l->liberi, nullptr);
        if (quanti != l->capienza) {
            c.corrente = liberi;
            c.quanti = quanti;
            return;
        }
        // Wholly free, as the slabs of a note just dropped are: handed out in address order,
        // as the processor fetches memory ahead, not in the order its blocks were freed in.
    } else {
        auto* memoria = ::operator new(DimensioneLastra, std::align_val_t(DimensioneLastra));
        l = new (memoria) Lastra();
        l->capienza = (DimensioneLastra - TestaLastra()) / dimensione_;
    }
    c.intatti = reinterpret_cast<unsigned char*>(l) + TestaLastra();
    c.fine = c.intatti + l->capienza * dimensione_;
}

std::size_t RiservaBlocchi::TestaLastra() noexcept {
    return (sizeof(Lastra) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
           alignof(std::max_align_t);
}

void RiservaBlocchi::RendiTutti(Cache& c) noexcept {
    if (c.corrente)
        RendiLotto(c.corrente, c.quanti);
    if (c.pieno)
        RendiLotto(c.pieno, c.quantiPieno);
    if (c.intatti != c.fine) {
        // Linked in a list only now, the one time they go back untouched.
        const std::size_t quanti = static_cast<std::size_t>(c.fine - c.intatti) / dimensione_;
        for (std::size_t k = 0; k < quanti; ++k)
            reinterpret_cast<Blocco*>(c.intatti + k * dimensione_)->prossimo =
                k + 1 < quanti ? reinterpret_cast<Blocco*>(c.intatti + (k + 1) * dimensione_)
                               : nullptr;
        RendiLotto(reinterpret_cast<Blocco*>(c.intatti), quanti);
    }
    c = Cache();
}

void RiservaBlocchi::RendiLotto(Blocco* testa, std::size_t quanti) noexcept {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t k = 0; k < quanti; ++k) {
        Blocco* b = std::exchange(testa, testa->prossimo);
        auto* l = reinterpret_cast<Lastra*>(reinterpret_cast<std::uintptr_t>(b) &
                                            ~std::uintptr_t(DimensioneLastra - 1));
        b->prossimo = l->liberi;
        l->liberi = b;
        ++l->quanti;
        if (!l->parziale) {
            l->parziale = true;
            l->precedente = nullptr;
            l->seguente = parziali_;
            if (parziali_)
                parziali_->precedente = l;
            parziali_ = l;
        }
        // Every block of the slab came back, so none of the batch's others lies in it: past the
        // slabs kept, the memory goes back to the heap.
        if (l->quanti == l->capienza && ++vuote_ > LastreVuoteTenute) {
            Stacca(l); // which counts it out again
            l->~Lastra();
            ::operator delete(static_cast<void*>(l), std::align_val_t(DimensioneLastra));
        }
    }
}

void* RiservaBlocchi::Prendi() {
#ifdef TELIERA_BLOCCHI_DAL_HEAP
    return ::operator new(dimensione_);
#else
    Cache& c = CacheDi(indice_);
    if (!c.corrente) {
        if (c.intatti != c.fine)
            return std::exchange(c.intatti, c.intatti + dimensione_);
        if (c.pieno) {
            c.corrente = std::exchange(c.pieno, nullptr);
            c.quanti = std::exchange(c.quantiPieno, 0);
        } else if (Finita()) {
            Cache sola; // this block only: the thread keeps none
            Rifornisci(sola);
            void* b;
            if (sola.corrente) {
                b = std::exchange(sola.corrente, sola.corrente->prossimo);
                --sola.quanti;
            } else {
                b = std::exchange(sola.intatti, sola.intatti + dimensione_);
            }
            RendiTutti(sola);
            return b;
        } else {
            Sorveglia();
            Rifornisci(c);
            if (!c.corrente)
                return std::exchange(c.intatti, c.intatti + dimensione_);
        }
    }
    Blocco* b = c.corrente;
    c.corrente = b->prossimo;
    --c.quanti;
    // The next block lies wherever it was freed: it is fetched while this one is filled in.
    if (c.corrente)
        __builtin_prefetch(c.corrente, 1);
    return b;
#endif
}

void RiservaBlocchi::Rendi(void* blocco) noexcept {
#ifdef TELIERA_BLOCCHI_DAL_HEAP
    ::operator delete(blocco);
#else
    auto* b = static_cast<Blocco*>(blocco);
    if (Finita()) {
        b->prossimo = nullptr;
        RendiLotto(b, 1);
        return;
    }
    Cache& c = CacheDi(indice_);
    // At least a batch: the blocks of a slab taken whole may be more, and must not pile up
    // here past that.
    if (c.quanti >= Lotto) {
        if (c.pieno)
            RendiLotto(c.pieno, c.quantiPieno);
        c.pieno = std::exchange(c.corrente, nullptr);
        c.quantiPieno = std::exchange(c.quanti, 0);
    } else if (!c.corrente && !c.pieno) {
        Sorveglia(); // this thread may free blocks it never took
    }
    b->prossimo = c.corrente;
    c.corrente = b;
    ++c.quanti;
#endif
}

} // namespace teliera::detail
