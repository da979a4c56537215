// Grouping 10,000 items of a group of 30,000 into a new group, and dissolving that group again:
// the model's bulk moves that Raggruppa and the group panel's dissolution rely on.

#include <teliera/model.h>

#include <benchmark/benchmark.h>

using namespace teliera;

namespace {

constexpr std::size_t Totale = 30000, Da = 10001, A = 20000;

GruppoPtr Nota() {
    auto nota = Gruppo::Nuovo();
    for (std::size_t i = 0; i < Totale; ++i)
        nota->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 40), i % 2 ? "A" : "B");
    return nota;
}

void BM_Raggruppa10000Di30000(benchmark::State& state) {
    auto nota = Nota();
    for (auto _ : state) {
        auto nuovo = Gruppo::Nuovo();
        if (!nota->Raccogli(Da, A, nuovo))
            state.SkipWithError("grouping refused");
        state.PauseTiming();
        nota->Sciogli(Da);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Raggruppa10000Di30000)->Unit(benchmark::kMillisecond);

void BM_Sciogli10000Di30000(benchmark::State& state) {
    auto nota = Nota();
    for (auto _ : state) {
        state.PauseTiming();
        nota->Raccogli(Da, A, Gruppo::Nuovo());
        state.ResumeTiming();
        if (!nota->Sciogli(Da))
            state.SkipWithError("dissolution refused");
    }
}
BENCHMARK(BM_Sciogli10000Di30000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
