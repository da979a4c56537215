#pragma once

#include <teliera/model_export.h>

#include <teliera/tipi.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace teliera {

namespace detail {

/// The positions of 32-bit IDs in one flat table (open addressing, linear probing): no
/// allocation per key, so the keys of a large group cost little to take and to give back.
class TELIERA_MODEL_EXPORT IndiceID {
public:
    /// Adds id at `posizione`; false when it was there already.
    bool Inserisci(int32_t id, std::size_t posizione);
    /// The position of id; -1 when it is not there.
    std::ptrdiff_t Posizione(int32_t id) const;
    /// Moves id, which is there, to `posizione`.
    void Sposta(int32_t id, std::size_t posizione);
    /// Takes id out; nothing happens when it is not there.
    void Rimuovi(int32_t id);
    /// Makes room for `quanti` more keys, so that adding them allocates nothing and cannot fail.
    void Riserva(std::size_t quanti);

private:
    // A slot's position, or what the slot holds when it has no key: a position never reaches
    // these values, as a collection of four billion items would not fit in memory.
    static constexpr uint32_t Libero = 0xFFFFFFFF, Tolto = 0xFFFFFFFE;
    std::size_t Cerca(int32_t id) const; // the slot of id, or the table size when absent
    void Ricostruisci(std::size_t capienza);

    // A key and its position side by side in eight bytes: a lookup touches one cache line,
    // and a large table takes little of the caches.
    struct Posto {
        int32_t chiave;
        uint32_t posizione; // or Libero, or Tolto
    };
    std::vector<Posto> posti_;
    std::size_t pieni_ = 0;    // slots holding a key
    std::size_t occupati_ = 0; // slots holding a key or a removal mark
};

} // namespace detail

/// The ordered, keyed collection that holds the items of a group: insertion order, lookup by
/// 1-based position and by key ("ID" + the item's ID), a key that is taken refused.
class TELIERA_MODEL_EXPORT Collezione {
public:
    /// Inserts `item` under the key of `id` at 0-based `indice` (0..size()). False when the key
    /// is taken; nothing changes then.
    bool Inserisci(std::size_t indice, Elemento item, int32_t id);

    /// 0-based index of the item that `r` designates, or -1: a 1-based position, or a key
    /// ("ID517", letters in any case).
    std::ptrdiff_t Trova(const Riferimento& r) const;

    /// 0-based index of the item with this ID, or -1.
    std::ptrdiff_t TrovaID(int32_t id) const;

    /// Whether an item stands under the key of `id`.
    bool Contiene(int32_t id) const;

    /// Removes the item at 0-based `indice`.
    void Rimuovi(std::size_t indice);

    /// Removes the items at 0-based indices [da, a) and gives them back in order, in one move.
    std::vector<Elemento> Estrai(std::size_t da, std::size_t a);

    /// Inserts `items` at 0-based `indice` in one move. False, changing nothing, when one of their
    /// keys is taken or repeats.
    bool InserisciTutti(std::size_t indice, const std::vector<Elemento>& items);

    /// Puts `items` in place of the items at 0-based indices [da, a), in one move. False,
    /// changing nothing, when a range is not valid or a key of `items` repeats or is held by an
    /// item that stays. All or nothing: what may allocate is done before anything changes, so
    /// an allocation failure leaves the collection as it was.
    bool Sostituisci(std::size_t da, std::size_t a, const std::vector<Elemento>& items);

    /// Removes every item, in order, and gives the memory back. The items' objects lie apart in
    /// memory: each is fetched a few items ahead of its release, so that freeing a large
    /// collection waits for several at once.
    void Svuota() noexcept;

    /// Number of items.
    std::size_t size() const { return elementi_.size(); }
    /// The item at 0-based `i`, which must be below size().
    const Elemento& operator[](std::size_t i) const { return elementi_[i]; }
    /// Every item, in order.
    const std::vector<Elemento>& Elementi() const { return elementi_; }

private:
    // Small groups, the common case, look keys up in ids_; past this size a hash index of the
    // keys and their positions is kept, so that finding a key in a large group, and adding
    // after it, stays constant time.
    static constexpr std::size_t SogliaIndice = 32;
    // Puts the keys of ids_[da, a) in the index, and renumbers the ones after them.
    void Indicizza(std::size_t da, std::size_t a);

    std::vector<Elemento> elementi_;
    std::vector<int32_t> ids_; // ids_[i] is the ID of elementi_[i]
    detail::IndiceID chiavi_;  // ids_ by key, once the group has grown past the threshold
    bool indicizzata_ = false;
};

} // namespace teliera
