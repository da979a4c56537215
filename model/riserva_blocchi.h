#pragma once

// Where the thread entries and the groups of the notes live. A note holds one object per entry,
// made and freed in their hundreds of thousands when a large note is read or dropped: taken
// from the general heap they cost a lock-free but branchy malloc each, scatter over memory
// that other allocations share, and make the heap sort and merge them again whenever a large
// block is asked for after many were freed. Blocks of one size, handed out in batches per
// thread, cost a few instructions each and lie side by side in the order they were made.

#include <cstddef>
#include <mutex>
#include <new>

namespace teliera::detail {

/// The blocks of one size, shared by every thread. The blocks are carved from slabs of 64 KiB,
/// and a freed block goes back to its own slab: a thread takes all the free blocks of one slab
/// at a time under the lock, so that the objects made one after another lie close together
/// however the earlier ones were freed; a slab whose blocks are all free is handed out in
/// address order again, so that making a note after another was dropped walks memory forwards.
/// Each thread keeps a batch of free blocks of its own and one more aside (a batch, or what is
/// left of a slab it took) and gives them back a batch at a time; a thread that ends gives its
/// blocks back. Up to
/// 16 MiB of slabs whose blocks are all free are kept for the next note's objects, the others go
/// back to the heap. Under AddressSanitizer every block comes from the heap, so that a use after
/// free is caught.
class RiservaBlocchi {
public:
    /// The reserve of blocks of `dimensione` bytes, made on first use and never freed.
    static RiservaBlocchi& Di(std::size_t dimensione);

    /// A block of Dimensione() bytes, aligned for any object of that size; raises
    /// std::bad_alloc when no memory is left.
    void* Prendi();

    /// Gives back a block that Prendi handed out, from any thread.
    void Rendi(void* blocco) noexcept;

    std::size_t Dimensione() const { return dimensione_; }

private:
    struct Blocco;
    struct Lastra;  // a slab and the free blocks that came back to it
    struct Cache;   // one thread's free blocks of one reserve
    struct Guardia; // gives a thread's blocks back when the thread ends
    RiservaBlocchi(std::size_t dimensione, std::size_t indice);
    void Rifornisci(Cache& c);                 // a slab's free blocks, or a slab taken whole, for c
    void RendiTutti(Cache& c) noexcept;        // every block c holds back to the slabs
    static std::size_t TestaLastra() noexcept; // where a slab's first block begins
    void RendiLotto(Blocco* testa, std::size_t quanti) noexcept;
    void Stacca(Lastra* l) noexcept; // out of the list of slabs with free blocks
    static Cache& CacheDi(std::size_t indice);
    static void Sorveglia(); // makes sure that this thread gives its blocks back when it ends

    const std::size_t dimensione_;
    // This reserve's place among each thread's caches; unused where the heap serves every block.
    [[maybe_unused]] const std::size_t indice_;
    std::mutex mutex_;
    Lastra* parziali_ = nullptr; // the slabs with free blocks, not taken by a thread
    std::size_t vuote_ = 0;      // of them, the ones whose blocks are all free
};

/// The allocator that puts single objects, and the shared_ptr blocks made with them by
/// std::allocate_shared, into the reserve of their size; arrays go to the heap.
template <typename T> struct AllocatoreBlocchi {
    using value_type = T;

    AllocatoreBlocchi() = default;
    template <typename U> AllocatoreBlocchi(const AllocatoreBlocchi<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1)
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        return static_cast<T*>(Riserva().Prendi());
    }

    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1)
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            Riserva().Rendi(p);
    }

    template <typename U> bool operator==(const AllocatoreBlocchi<U>&) const noexcept {
        return true;
    }

private:
    // Blocks are handed out at multiples of their size from memory aligned for any object.
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static constexpr std::size_t Dimensione() {
        return (sizeof(T) + alignof(T) - 1) / alignof(T) * alignof(T);
    }
    static RiservaBlocchi& Riserva() {
        static RiservaBlocchi& riserva = RiservaBlocchi::Di(Dimensione());
        return riserva;
    }
};

} // namespace teliera::detail
