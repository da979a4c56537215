#pragma once

// The room that the stack of repeat labels takes right of a row's label on the diagram: one
// step per group from the row's group up its back links to the note, each level rounded.

#include <teliera/tipi.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace teliera {

/// The repeat-label allowance of the rows of one drawing. Rounding half to even makes a level's
/// step depend only on whether the sum below it is even, so the allowance from a group is the
/// one from its parent after its own step: each group is measured once, however deep the note.
class SpazioRipetizioni {
public:
    /// The width of one level of repeat labels for a repeat count, before rounding.
    using Passo = std::function<double(int16_t)>;

    /// Forgets what the last drawing measured: the back links now end at `nota`, and a level
    /// steps by `passo`, asked once per repeat count.
    void Inizia(const Gruppo* nota, Passo passo);

    /// The allowance from `padre` up to the note.
    float Da(const GruppoPtr& padre);

private:
    // The allowance from a group up to the note as a function of the allowance below it: n
    // gives n + pari for an even n, n + dispari for an odd one.
    struct Scarto {
        int64_t pari = 0;
        int64_t dispari = 0;
        // This step taken after f.
        Scarto Dopo(const Scarto& f) const;
    };

    // The allowance from each group measured: a flat table with linear probing, which a long
    // note fills without an allocation per group.
    class Spazi {
    public:
        const Scarto* Trova(const Gruppo* g) const;
        void Inserisci(const Gruppo* g, const Scarto& s);
        void Svuota();

    private:
        struct Voce {
            const Gruppo* gruppo = nullptr;
            Scarto scarto;
        };
        std::size_t Posto(const Gruppo* g) const;
        std::vector<Voce> posti_;
        std::size_t pieni_ = 0;
    };

    double PassoLivello(int16_t ripetizione);

    const Gruppo* nota_ = nullptr;
    Passo passo_;
    Spazi spazi_;
    std::unordered_map<int16_t, double> passiLivello_;
    // The chain of Da and, past a few levels, its groups as a set.
    std::vector<std::pair<const Gruppo*, Scarto>> catena_;
    std::unordered_set<const Gruppo*> visti_;
};

} // namespace teliera
