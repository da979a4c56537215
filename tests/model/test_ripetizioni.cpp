// The periodic stretches of a sequence against a search that tries every period at every
// place, on sequences long enough that the periods are scanned one after the other, where long
// repeats cut the work short.

#include "ripetizioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

using namespace teliera;

namespace {

using Tratto = std::tuple<std::size_t, std::size_t, std::size_t>; // inizio, fine, periodo

bool Primitivo(const std::vector<uint64_t>& seq, std::size_t inizio, std::size_t p) {
    for (std::size_t q = 1; q < p; ++q) {
        if (p % q != 0)
            continue;
        bool periodo = true;
        for (std::size_t j = 0; j + q < p && periodo; ++j)
            periodo = seq[inizio + j] == seq[inizio + q + j];
        if (periodo)
            return false;
    }
    return true;
}

std::vector<Tratto> PerForza(const std::vector<uint64_t>& seq) {
    std::vector<Tratto> out;
    const std::size_t m = seq.size();
    // Each maximal run of places x with seq[x] == seq[x + p], an empty one between two places
    // that differ included, is a stretch when it has p - 2 places or more.
    auto uguale = [&](std::size_t x, std::size_t p) { return seq[x] == seq[x + p]; };
    for (std::size_t p = 2; 2 * p - 2 <= m; ++p)
        for (std::size_t x = 0; x + p <= m; ++x) {
            if (x > 0 && uguale(x - 1, p))
                continue;
            std::size_t fine = x;
            while (fine + p < m && uguale(fine, p))
                ++fine;
            if (fine - x + 2 >= p && Primitivo(seq, x, p))
                out.emplace_back(x, fine + p, p);
        }
    std::sort(out.begin(), out.end());
    return out;
}

// Long repeats of short motifs, repeats of longer random blocks, and noise between them.
std::vector<uint64_t> Sequenza(std::mt19937& rng) {
    std::vector<uint64_t> seq;
    auto tra = [&](std::size_t da, std::size_t a) { return da + rng() % (a - da + 1); };
    while (seq.size() < 3000) {
        std::vector<uint64_t> motivo(tra(1, 60) > 50 ? tra(20, 400) : tra(2, 6));
        for (uint64_t& v : motivo)
            v = tra(0, 2);
        const std::size_t volte = motivo.size() > 6 ? tra(2, 3) : tra(2, 600);
        for (std::size_t k = 0; k < volte; ++k)
            seq.insert(seq.end(), motivo.begin(), motivo.end());
        for (std::size_t n = tra(0, 8); n > 0; --n)
            seq.push_back(tra(0, 3));
    }
    return seq;
}

} // namespace

TEST(Ripetizioni, EveryStretchAsEveryPeriodAtEveryPlaceFindsIt) {
    std::mt19937 rng(33);
    for (int prova = 0; prova < 12; ++prova) {
        SCOPED_TRACE(prova);
        const std::vector<uint64_t> seq = Sequenza(rng);
        std::vector<Tratto> trovati;
        TrovaTrattiPeriodici(seq, [&](const TrattoPeriodico& t) {
            trovati.emplace_back(t.inizio, t.fine, t.periodo);
        });
        std::sort(trovati.begin(), trovati.end());
        ASSERT_EQ(trovati, PerForza(seq));
    }
    // One repeat over all of it, and one with a few elements around: the periods beyond are
    // ruled out, not scanned.
    for (const std::size_t intorno : {0, 1, 5}) {
        std::vector<uint64_t> seq(intorno, 7);
        for (int k = 0; k < 2000; ++k)
            seq.insert(seq.end(), {1, 2});
        seq.insert(seq.end(), intorno, 8);
        std::vector<Tratto> trovati;
        TrovaTrattiPeriodici(seq, [&](const TrattoPeriodico& t) {
            trovati.emplace_back(t.inizio, t.fine, t.periodo);
        });
        std::sort(trovati.begin(), trovati.end());
        EXPECT_EQ(trovati, PerForza(seq));
    }
}
