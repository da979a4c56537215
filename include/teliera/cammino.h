#pragma once

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace teliera {

/// What a step of a Cammino met.
enum class PassoCammino {
    Entra, ///< a group is entered (the root first): Attuale() is it
    Filo,  ///< a thread entry: FiloAttuale() is it, Attuale() the group that holds it
    Esce,  ///< all the items of a group were met: Attuale() is it
    Fine,  ///< the walk is over
};

/// A walk of a note's tree in note order, depth first, with an explicit stack: however deep the
/// tree, it uses no recursion. A group that already stands on the path to the item is passed
/// over (a tree that holds itself gives each of its groups once per path), and so are empty
/// values; every walk of a note goes through it, so every one stops at the same places.
///
/// Each group on the path carries a `Dato`, made by value-initialisation on entering, for what
/// the caller must keep from a group's entry to its exit. The tree must not change during the
/// walk.
template <typename Dato = std::monostate> class Cammino {
public:
    /// What a step met, as PassoCammino.
    using Passo = PassoCammino;

    /// A walk of `radice` and everything in it; `radice` must outlive the walk.
    explicit Cammino(const teliera::Gruppo& radice) {
        pila_.push_back({&radice, nullptr, 0, Dato{}});
    }

    /// A walk of `radice`, whose GruppoPtr() is then `radice` itself.
    explicit Cammino(const GruppoPtr& radice) {
        pila_.push_back({radice.get(), &radice, 0, Dato{}});
    }

    /// Goes on to the next step.
    Passo Avanza() {
        if (passo_ == Passo::Esce)
            Togli();
        if (passo_ == Passo::Fine && inizio_) {
            inizio_ = false;
            return passo_ = Passo::Entra;
        }
        while (!pila_.empty()) {
            Piano& l = pila_.back();
            const std::vector<Elemento>& items = l.gruppo->Elementi().Elementi();
            if (l.prossimo == items.size())
                return passo_ = Passo::Esce;
            const Elemento& e = items[l.prossimo++];
            if (const FiloPtr* f = std::get_if<FiloPtr>(&e)) {
                if (*f) {
                    filo_ = f;
                    return passo_ = Passo::Filo;
                }
            } else if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e)) {
                if (*g && !SulPercorso(g->get())) {
                    Metti(g);
                    return passo_ = Passo::Entra;
                }
            }
        }
        return passo_ = Passo::Fine;
    }

    /// Right after Entra: leaves the group at once, without its items and without its Esce.
    void Scavalca() {
        Togli();
        passo_ = Passo::Filo;
    }

    /// The earlier name of Scavalca, kept for the hosts that call it; it goes with 0.2.
    [[deprecated("Cammino::Salta is now Cammino::Scavalca")]] void Salta() { Scavalca(); }

    /// The group entered or left, or the group that holds the thread met.
    const teliera::Gruppo& Attuale() const { return *pila_.back().gruppo; }

    /// The reference to Attuale() that its holder keeps (for the root, the one given to the
    /// constructor); null for a root given by reference.
    const GruppoPtr* PtrGruppo() const { return pila_.back().ptr; }

    /// The thread entry met (after Filo).
    const FiloPtr& FiloAttuale() const { return *filo_; }

    /// Nesting level of Attuale(): 0 for the root.
    std::size_t Livello() const { return pila_.size() - 1; }

    /// 1-based position of the thread met among the items of its group, or of the group entered
    /// or left among those of the group that holds it; 0 for the root.
    std::size_t Posizione() const {
        if (passo_ == Passo::Filo)
            return pila_.back().prossimo;
        return pila_.size() > 1 ? pila_[pila_.size() - 2].prossimo : 0;
    }

    /// Whether the item met, the thread or the group entered or left, is the last item of the group
    /// that holds it; false for the root.
    bool Ultimo() const {
        if (passo_ == Passo::Filo)
            return pila_.back().prossimo == pila_.back().gruppo->Dimensione();
        if (pila_.size() < 2)
            return false;
        const Piano& sopra = pila_[pila_.size() - 2];
        return sopra.prossimo == sopra.gruppo->Dimensione();
    }

    /// The data of Attuale()'s level.
    Dato& Dati() { return pila_.back().dato; }

    /// The data of the level that holds Attuale(); for the root, its own.
    Dato& DatiSopra() { return pila_[pila_.size() > 1 ? pila_.size() - 2 : 0].dato; }

private:
    // Past this depth the path is looked up in a hash set as well; above it, a scan of the
    // stack costs less than hashing.
    static constexpr std::size_t Soglia = 32;

    struct Piano {
        const teliera::Gruppo* gruppo;
        const GruppoPtr* ptr;
        std::size_t prossimo;
        Dato dato;
    };

    // The groups of the path past Soglia: a flat table with linear probing, which a walk down
    // and up a deep chain fills and empties without an allocation per group.
    class Insieme {
    public:
        bool Contiene(const void* p) const {
            if (posti_.empty())
                return false;
            for (std::size_t i = Slot(p);; i = (i + 1) & (posti_.size() - 1)) {
                if (posti_[i] == p)
                    return true;
                if (!posti_[i])
                    return false;
            }
        }
        void Inserisci(const void* p) {
            if (2 * (pieni_ + 1) > posti_.size())
                Ricostruisci(std::max<std::size_t>(64, 2 * posti_.size()));
            std::size_t i = Slot(p);
            while (posti_[i])
                i = (i + 1) & (posti_.size() - 1);
            posti_[i] = p;
            ++pieni_;
        }
        void Rimuovi(const void* p) {
            const std::size_t maschera = posti_.size() - 1;
            std::size_t i = Slot(p);
            while (posti_[i] != p)
                i = (i + 1) & maschera;
            // Moves back the keys after the hole that would no longer be found past it.
            for (std::size_t j = (i + 1) & maschera; posti_[j]; j = (j + 1) & maschera) {
                const std::size_t casa = Slot(posti_[j]);
                if (((j - casa) & maschera) >= ((j - i) & maschera)) {
                    posti_[i] = posti_[j];
                    i = j;
                }
            }
            posti_[i] = nullptr;
            --pieni_;
        }

    private:
        std::size_t Slot(const void* p) const {
            const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
            return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> 32) &
                   (posti_.size() - 1);
        }
        void Ricostruisci(std::size_t capienza) {
            std::vector<const void*> vecchi(capienza, nullptr);
            vecchi.swap(posti_);
            pieni_ = 0;
            for (const void* p : vecchi)
                if (p)
                    Inserisci(p);
        }
        std::vector<const void*> posti_;
        std::size_t pieni_ = 0;
    };

    bool SulPercorso(const teliera::Gruppo* g) const {
        const std::size_t n = pila_.size() < Soglia ? pila_.size() : Soglia;
        for (std::size_t i = 0; i < n; ++i)
            if (pila_[i].gruppo == g)
                return true;
        return profondi_.Contiene(g);
    }

    void Metti(const GruppoPtr* g) {
        if (pila_.size() >= Soglia)
            profondi_.Inserisci(g->get());
        pila_.push_back({g->get(), g, 0, Dato{}});
    }

    void Togli() {
        if (pila_.size() > Soglia)
            profondi_.Rimuovi(pila_.back().gruppo);
        pila_.pop_back();
    }

    std::vector<Piano> pila_;
    Insieme profondi_;
    const FiloPtr* filo_ = nullptr;
    Passo passo_ = Passo::Fine;
    bool inizio_ = true;
};

} // namespace teliera
