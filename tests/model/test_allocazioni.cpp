// Gathering and dissolving under allocation failures: whichever allocation fails, the note is
// left exactly as it was, the same objects in the same places with the same back links.
// Its own program, because it replaces the global operator new.

#include "nota_helpers.h"

#include <teliera/gruppo.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// Allocations left before the next one fails; negative: none fails.
long mancanti = -1;

} // namespace

void* operator new(std::size_t n) {
    if (mancanti == 0) {
        mancanti = -1;
        throw std::bad_alloc();
    }
    if (mancanti > 0)
        --mancanti;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is its match; the compiler,
// seeing a delete expression inlined here, would call it a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using namespace teliera;
using test::F;
using test::G;

// What a test can see of a note: its items by identity, each level's back links and NODUX.
std::string Fotografia(const GruppoPtr& nota) {
    std::string out = nota->ToNODUX() + "|";
    std::function<void(const GruppoPtr&)> visita = [&](const GruppoPtr& g) {
        for (const Elemento& e : *g) {
            if (const auto* f = std::get_if<FiloPtr>(&e)) {
                out += std::to_string((*f)->ID()) + (((*f)->Padre() == g) ? "+" : "-");
            } else if (const auto* s = std::get_if<GruppoPtr>(&e)) {
                out += "(" + std::to_string((*s)->ID()) + (((*s)->Padre() == g) ? "+" : "-");
                visita(*s);
                out += ")";
            }
        }
    };
    visita(nota);
    return out;
}

// A group past the size from which its keys are indexed, with a nested group inside.
GruppoPtr Nota() {
    std::vector<Elemento> items;
    for (int i = 0; i < 40; ++i)
        items.emplace_back(F(1 + i % 3, std::string(1, char('A' + i % 5))));
    items.emplace_back(G(2, {F(1, "X"), F(2, "Y")}));
    items.emplace_back(F(4, "Z"));
    return G(1, items);
}

// Runs `passo` failing its first, second, ... allocation until it runs through; each failed
// run must leave the note as it was.
void OgniFallimento(const std::function<bool(const GruppoPtr&)>& passo) {
    for (long n = 0;; ++n) {
        GruppoPtr nota = Nota();
        const std::string prima = Fotografia(nota);
        bool riuscito = false;
        mancanti = n;
        try {
            riuscito = passo(nota);
            mancanti = -1;
        } catch (const std::bad_alloc&) {
            mancanti = -1;
            EXPECT_EQ(Fotografia(nota), prima) << "allocation " << n;
            continue;
        }
        EXPECT_TRUE(riuscito);
        EXPECT_NE(Fotografia(nota), prima);
        return;
    }
}

TEST(Allocazioni, RaccogliIsAllOrNothing) {
    for (const auto& [da, a] : {std::pair{1, 1}, {3, 30}, {2, 42}, {40, 41}})
        OgniFallimento([da, a](const GruppoPtr& nota) {
            return nota->Raccogli(std::size_t(da), std::size_t(a), Gruppo::Nuovo());
        });
}

TEST(Allocazioni, SciogliIsAllOrNothing) {
    OgniFallimento([](const GruppoPtr& nota) { return nota->Sciogli(41); });
}

} // namespace
