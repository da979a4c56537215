/*
 * Checks that the identities given to threads and groups are distinct and grow in the order they
 * are taken, within one thread and across several. Filo, Gruppo and direct calls to NuovoID are
 * all exercised.
 */
#include "identita.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace teliera;

TEST(Identita, FiloThenGruppoGetIncreasingIDs) {
    auto f = Filo::Nuovo();
    auto g = Gruppo::Nuovo();
    EXPECT_GT(g->ID(), f->ID());
}

TEST(Identita, ManyCreationsDoNotWaitAndStayDistinct) {
    std::vector<int32_t> ids;
    for (int i = 0; i < 20000; ++i)
        ids.push_back(i % 2 ? Filo::Nuovo()->ID() : Gruppo::Nuovo()->ID());
    // Subtracting as unsigned and reading the result as signed keeps the order across a wrap: from
    // 2147483647 to -2147483648 the difference is 1, still above 0.
    for (std::size_t i = 1; i < ids.size(); ++i)
        ASSERT_GT(
            static_cast<int32_t>(static_cast<uint32_t>(ids[i]) - static_cast<uint32_t>(ids[i - 1])),
            0);
}

TEST(Identita, DistinctAcrossThreads) {
    constexpr int fili = 8, perFilo = 5000;
    std::vector<std::vector<int32_t>> presi(fili);
    std::vector<std::thread> lavoratori;
    // Each worker appends only to its own vector, and the outer one is already at full size, so no
    // lock is needed.
    for (int t = 0; t < fili; ++t)
        lavoratori.emplace_back([&, t] {
            for (int i = 0; i < perFilo; ++i)
                presi[t].push_back(NuovoID());
        });
    for (auto& l : lavoratori)
        l.join();
    std::vector<int32_t> tutti;
    for (const auto& p : presi) {
        // Growth is required only within one worker's list, since the workers run at once and
        // their calls have no fixed order between them.
        for (std::size_t i = 1; i < p.size(); ++i)
            ASSERT_GT(
                static_cast<int32_t>(static_cast<uint32_t>(p[i]) - static_cast<uint32_t>(p[i - 1])),
                0);
        tutti.insert(tutti.end(), p.begin(), p.end());
    }
    // Sorting brings equal values together, so finding no equal neighbours proves all 40000
    // distinct.
    std::sort(tutti.begin(), tutti.end());
    EXPECT_EQ(std::adjacent_find(tutti.begin(), tutti.end()), tutti.end());
}

// Identities taken by threads in turn, each call after the other's: however a thread keeps
// identities for itself, the one taken next must lie above every one taken before it.
TEST(Identita, IncreasingWhenThreadsTakeTurns) {
    constexpr int fili = 3, giri = 2000;
    std::atomic<int> turno{0};
    std::vector<int32_t> presi(fili * giri);
    std::vector<std::thread> lavoratori;
    for (int t = 0; t < fili; ++t)
        lavoratori.emplace_back([&, t] {
            // Worker t owns turns t, t + 3, t + 6 and so on, so each slot of presi has one writer.
            for (int k = t; k < fili * giri; k += fili) {
                while (turno.load(std::memory_order_acquire) != k)
                    std::this_thread::yield();
                // Some calls take a few in a row, as a thread reading a note does.
                for (int altri = k % 7; altri > 0; --altri)
                    NuovoID();
                presi[k] = NuovoID();
                // The release pairs with the acquire in the wait above, so turn k + 1 starts only
                // after this turn's NuovoID calls have finished.
                turno.store(k + 1, std::memory_order_release);
            }
        });
    for (auto& l : lavoratori)
        l.join();
    for (std::size_t i = 1; i < presi.size(); ++i)
        ASSERT_GT(static_cast<int32_t>(static_cast<uint32_t>(presi[i]) -
                                       static_cast<uint32_t>(presi[i - 1])),
                  0)
            << "turn " << i;
}
