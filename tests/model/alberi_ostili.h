#pragma once

// Trees a host can make through the public API that every walk of a note must survive: the
// attempts at a tree that holds itself, a very deep chain, a back link gone or going round.

#include "nota_helpers.h"

#include <optional>
#include <string>
#include <vector>

namespace test {

struct AlberoOstile {
    const char* nome;
    teliera::GruppoPtr radice;
    /// The expansion; none when it is too long to build.
    std::optional<std::string> sviluppo;
    /// Thread entries in note order.
    std::size_t fili;
    /// Whatever else the tree needs alive.
    std::vector<teliera::GruppoPtr> tenuti;
};

/// A chain of `livelli` nested groups, each holding a thread "1A" and then the next group; the
/// innermost is repeated 3 times. Built from the root down, as a host adds a group at a time.
inline teliera::GruppoPtr Catena(int livelli) {
    auto radice = teliera::Gruppo::Nuovo();
    teliera::GruppoPtr g = radice;
    for (int i = 0; i < livelli; ++i) {
        auto sotto = teliera::Gruppo::Nuovo();
        g->AggiungiGruppo(sotto);
        sotto->AggiungiFilo(F(1, "A"));
        g = sotto;
    }
    g->SetRipetizione(3);
    return radice;
}

inline std::vector<AlberoOstile> AlberiOstili() {
    std::vector<AlberoOstile> out;
    {
        // The host gathers the first item into an empty group that stands inside it.
        auto vuoto = teliera::Gruppo::Nuovo();
        auto primo = G(2, {F(1, "A"), vuoto});
        auto radice = G(1, {primo, F(1, "B")});
        radice->Raccogli(1, 1, vuoto);
        out.push_back({"raccolta in un gruppo interno", radice, "AAB", 2, {}});
    }
    {
        // Two groups asked to hold each other.
        auto a = G(2, {F(1, "A")});
        auto b = G(1, {F(1, "B")});
        a->AggiungiGruppo(b);
        b->AggiungiGruppo(a);
        out.push_back({"due gruppi l'uno nell'altro", G(1, {a}), "ABAB", 2, {}});
    }
    out.push_back({"100000 livelli", Catena(100000), std::string(100002, 'A'), 100000, {}});
    {
        // The group that held it last was freed: the back link is gone, the group still here.
        auto interno = G(3, {F(1, "B")});
        auto radice = G(1, {F(1, "A"), interno});
        G(1, {interno});
        out.push_back({"legame al padre perso", radice, "ABBB", 2, {}});
    }
    {
        // Back links set by hand that go round: a group and the one inside it name each other.
        auto piu = G(2, {F(1, "C")});
        auto fuori = G(3, {F(1, "B"), piu});
        auto radice = G(1, {F(1, "A"), fuori});
        fuori->SetPadre(piu);
        piu->SetPadre(fuori);
        out.push_back({"legami al padre in cerchio", radice, "ABCCBCCBCC", 3, {}});
    }
    return out;
}

} // namespace test
