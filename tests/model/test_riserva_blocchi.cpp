#include "riserva_blocchi.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

using teliera::detail::RiservaBlocchi;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool DalHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool DalHeap = true;
#else
constexpr bool DalHeap = false;
#endif
#else
constexpr bool DalHeap = false;
#endif

} // namespace

// Threads take, fill and give back blocks at once, and give back blocks that others took: no
// block is ever handed out twice while in use, and none is overwritten by the links of a free one.
TEST(RiservaBlocchi, BlocksInUseStayDistinctAndIntactAcrossThreads) {
    RiservaBlocchi& riserva = RiservaBlocchi::Di(56);
    constexpr int Fili = 8, PerFilo = 3000;
    std::vector<std::vector<unsigned char*>> presi(Fili);
    std::vector<std::thread> lavoratori;
    for (int t = 0; t < Fili; ++t)
        lavoratori.emplace_back([&, t] {
            for (int giro = 0; giro < 3; ++giro) {
                for (int i = 0; i < PerFilo; ++i) {
                    auto* b = static_cast<unsigned char*>(riserva.Prendi());
                    std::memset(b, t + 1, riserva.Dimensione());
                    presi[t].push_back(b);
                }
                if (giro < 2) { // all but the last round given back at once
                    for (unsigned char* b : presi[t])
                        riserva.Rendi(b);
                    presi[t].clear();
                }
            }
        });
    for (auto& l : lavoratori)
        l.join();

    std::set<unsigned char*> visti;
    for (int t = 0; t < Fili; ++t)
        for (unsigned char* b : presi[t]) {
            ASSERT_TRUE(visti.insert(b).second) << "a block handed out twice";
            ASSERT_TRUE(std::all_of(b, b + riserva.Dimensione(),
                                    [t](unsigned char c) { return c == t + 1; }));
        }
    // Freed by another thread than the one that took them.
    std::thread altro([&] {
        for (auto& p : presi)
            for (unsigned char* b : p)
                riserva.Rendi(b);
    });
    altro.join();
}

// A thread that ends gives its free blocks back: thread after thread taking and freeing the
// same number of blocks is served from the same memory, which does not grow.
TEST(RiservaBlocchi, AThreadThatEndsGivesItsBlocksBack) {
    if (DalHeap)
        GTEST_SKIP() << "under AddressSanitizer every block comes from the heap";
    RiservaBlocchi& riserva = RiservaBlocchi::Di(72);
    constexpr int Quanti = 2000, Fili = 40;
    std::set<void*> visti;
    for (int t = 0; t < Fili; ++t)
        std::thread([&] {
            std::vector<void*> blocchi;
            for (int i = 0; i < Quanti; ++i)
                blocchi.push_back(riserva.Prendi());
            visti.insert(blocchi.begin(), blocchi.end());
            for (void* b : blocchi)
                riserva.Rendi(b);
        }).join();
    // Blocks a thread still held when it ended, lost, would add up to thousands a thread.
    EXPECT_LT(visti.size(), std::size_t(4 * Quanti));
}

// A very large note, once freed, leaves the reserve the slabs it keeps for the next notes
// only: the rest of its memory is the heap's again, for whatever the host allocates next.
TEST(RiservaBlocchi, AVeryLargeNoteFreedGivesItsMemoryBack) {
    if (DalHeap)
        GTEST_SKIP() << "under AddressSanitizer the heap is the sanitizer's";
    constexpr std::size_t MiB = std::size_t(1) << 20;
    const std::size_t prima = mallinfo2().uordblks;
    {
        auto g = teliera::Gruppo::Nuovo();
        for (int i = 0; i < 500000; ++i)
            g->AggiungiNuovoFilo(1, "A");
        ASSERT_GT(mallinfo2().uordblks, prima + 48 * MiB);
    }
    EXPECT_LT(mallinfo2().uordblks, prima + 20 * MiB);
}

// Blocks freed after a thread took a slab's blocks whole, more than a batch of them, still go
// back instead of piling up in the thread, wherever the blocks taken ended in their last slab.
TEST(RiservaBlocchi, FreedBlocksGoBackWhereverTheLastSlabTakenEnds) {
    if (DalHeap)
        GTEST_SKIP() << "under AddressSanitizer the heap is the sanitizer's";
    RiservaBlocchi& riserva = RiservaBlocchi::Di(40);
    constexpr std::size_t MiB = std::size_t(1) << 20;
    std::vector<void*> blocchi;
    const auto prendiERendi = [&](std::size_t quanti) {
        blocchi.resize(quanti);
        for (void*& b : blocchi)
            b = riserva.Prendi();
        for (void* b : blocchi)
            riserva.Rendi(b);
    };
    prendiERendi(1000000);                        // the slabs the reserve keeps, kept from here on
    std::thread([&] { prendiERendi(1); }).join(); // blocks of the thread given back
    const std::size_t prima = mallinfo2().uordblks;
    // Steps shorter than a batch, over more than a slab of blocks: 40 MB each time.
    for (std::size_t quanti = 1000000; quanti < 1000000 + 1800; quanti += 200)
        std::thread([&] {
            prendiERendi(quanti);
            EXPECT_LT(mallinfo2().uordblks, prima + 4 * MiB) << quanti << " blocks";
        }).join();
}

// Objects of thread duration may make and drop notes when their thread ends, after the thread
// gave its blocks back: each block then comes from the reserve and goes straight back to it.
TEST(RiservaBlocchi, NotesMadeAsTheThreadEnds) {
    struct AllaFine {
        std::string* nodux = nullptr;
        ~AllaFine() {
            auto g = teliera::Gruppo::Nuovo();
            for (int i = 0; i < 3000; ++i)
                g->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 9), "A");
            auto h = teliera::Gruppo::Nuovo();
            h->AggiungiNuovoFilo(2, "B");
            g->AggiungiGruppo(h);
            const std::string tutta = g->ToNODUX();
            *nodux = tutta.substr(tutta.size() - 8);
        }
    };
    std::string nodux;
    std::thread([&] {
        // Made before the thread's first block, so ended after the thread gave its blocks back.
        thread_local AllaFine allaFine;
        allaFine.nodux = &nodux;
        auto g = teliera::Gruppo::Nuovo();
        g->AggiungiNuovoFilo(1, "C");
    }).join();
    EXPECT_EQ(nodux, "1A2A3A2B");
}

// The objects of a note made on one thread and dropped on another, with their back links.
TEST(RiservaBlocchi, NotesMadeOnOneThreadDieOnAnother) {
    std::vector<teliera::GruppoPtr> note;
    std::thread([&] {
        for (int n = 0; n < 4; ++n) {
            auto g = teliera::Gruppo::Nuovo();
            for (int i = 0; i < 1000; ++i)
                g->AggiungiNuovoFilo(2, "A");
            note.push_back(g);
        }
    }).join();
    std::thread([&] {
        for (auto& g : note) {
            ASSERT_EQ(g->Dimensione(), 1000u);
            EXPECT_EQ(std::get<teliera::FiloPtr>(g->Item(1000))->Padre(), g);
        }
        note.clear();
    }).join();
    auto g = teliera::Gruppo::Nuovo();
    EXPECT_TRUE(g->AggiungiNuovoFilo(1, "B"));
    EXPECT_EQ(g->ToNODUX(), "1B");
}
