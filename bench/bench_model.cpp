// Speed of the note model: creation, the text forms, keyed additions and removals.

#include <teliera/model.h>

#include <benchmark/benchmark.h>

using namespace teliera;

namespace {

// 100,000 entries in groups of 100, each group repeated twice.
GruppoPtr NotaGrande(int voci = 100000) {
    auto root = Gruppo::Nuovo();
    GruppoPtr g;
    for (int i = 0; i < voci; ++i) {
        // Index 0 opens a group too, so g is set before the first thread goes in. With 250 entries
        // the groups would hold 100, 100 and 50.
        if (i % 100 == 0) {
            g = Gruppo::Nuovo();
            g->SetRipetizione(2);
            root->AggiungiGruppo(g);
        }
        g->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 12), std::string(1, char('A' + i % 26)));
    }
    return root;
}

// The note is also freed within the iteration, so that time counts too.
void CreaCentomilaFili(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NotaGrande());
}
BENCHMARK(CreaCentomilaFili)->Unit(benchmark::kMillisecond);

void SviluppoCentomila(benchmark::State& state) {
    auto nota = NotaGrande();
    std::size_t byte = 0;
    for (auto _ : state) {
        std::string s = nota->Sviluppo();
        // The string dies with the iteration; its size is kept for the byte rate, which is given
        // as the total over the iterations.
        byte = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(int64_t(byte) * state.iterations());
}
BENCHMARK(SviluppoCentomila)->Unit(benchmark::kMillisecond);

void NoduxCentomila(benchmark::State& state) {
    auto nota = NotaGrande();
    std::size_t byte = 0;
    for (auto _ : state) {
        std::string s = nota->ToNODUX();
        byte = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(int64_t(byte) * state.iterations());
}
BENCHMARK(NoduxCentomila)->Unit(benchmark::kMillisecond);

// The floor: appending the same bytes to a std::string, in pieces as long as one entry's.
void FloorAppend(benchmark::State& state) {
    const std::string nodux = NotaGrande()->ToNODUX();
    for (auto _ : state) {
        std::string s;
        // The last piece may be shorter, as append stops at the end of the source: 100 bytes would
        // end with a piece of 1. Nothing is reserved, so the growth of s is part of the floor.
        for (std::size_t i = 0; i < nodux.size(); i += 3)
            s.append(nodux, i, 3);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(int64_t(nodux.size()) * state.iterations());
}
BENCHMARK(FloorAppend)->Unit(benchmark::kMillisecond);

void AggiungiConChiaveEdElimina(benchmark::State& state) {
    auto g = Gruppo::Nuovo();
    for (int i = 0; i < 30000; ++i)
        g->AggiungiNuovoFilo(1, "A");
    // std::get would throw on a group, but this group holds only threads. The keyed one is never
    // removed, so one lookup serves the whole run.
    const std::string meta = ChiaveID(std::get<FiloPtr>(g->Item(15000))->ID());
    for (auto _ : state) {
        auto f = Filo::Nuovo();
        g->AggiungiFilo(f, meta);
        // Removing the added thread brings the group back to 30,000 items, so the size does not
        // grow with the iterations.
        g->EliminaID(f->ID());
    }
}
BENCHMARK(AggiungiConChiaveEdElimina)->Unit(benchmark::kMicrosecond);

} // namespace
