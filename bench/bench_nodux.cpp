// Reading NODUX back and compressing expansions: how often the compression is as short as the
// note it came from, and how fast it runs.

#include "note_casuali.h"

#include <teliera/model.h>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace teliera;

namespace {

// Compression of the expansions of random notes of up to 200 entries, against their NODUX.
void StampaQuote(const char* nome, test::FormaCasuale forma) {
    std::mt19937 rng(20261222);
    const int casi = 2000;
    int piuCorta = 0, uguale = 0, piuLunga = 0;
    for (int i = 0; i < casi; ++i) {
        auto nota = test::NotaCasuale(rng, forma);
        const std::size_t fonte = nota->ToNODUX().size();
        const std::size_t compressa = Comprimi(nota->Sviluppo())->ToNODUX().size();
        (compressa < fonte ? piuCorta : compressa == fonte ? uguale : piuLunga)++;
    }
    std::printf("Comprimi against the NODUX of %d random notes of up to 200 entries, %s:\n"
                "  shorter %.1f%%  equal %.1f%%  longer %.1f%%\n",
                casi, nome, 100.0 * piuCorta / casi, 100.0 * uguale / casi,
                100.0 * piuLunga / casi);
}

// An expansion of exactly `fili` threads from random notes laid one after the other.
std::string Sviluppo(std::size_t fili, const test::FormaCasuale& forma) {
    std::mt19937 rng(7);
    std::string s;
    while (s.size() < fili)
        s += test::NotaCasuale(rng, forma)->Sviluppo();
    s.resize(fili);
    return s;
}

void ComprimiCentomilaDaNote(benchmark::State& state) {
    const std::string s = Sviluppo(100000, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(Comprimi(s));
    state.SetItemsProcessed(int64_t(s.size()) * state.iterations());
}
BENCHMARK(ComprimiCentomilaDaNote)->Unit(benchmark::kMillisecond);

// No structure at all: every thread a random one of four colours.
void ComprimiCentomilaCasuali(benchmark::State& state) {
    std::mt19937 rng(11);
    std::string s(100000, 'A');
    for (char& c : s)
        c = static_cast<char>('A' + rng() % 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(Comprimi(s));
    state.SetItemsProcessed(int64_t(s.size()) * state.iterations());
}
BENCHMARK(ComprimiCentomilaCasuali)->Unit(benchmark::kMillisecond);

// One deeply repeated note: ((1A2B)*50 3C)*... up to 100,000 threads.
void ComprimiCentomilaRipetuti(benchmark::State& state) {
    std::string unita;
    for (int i = 0; i < 50; ++i)
        unita += "ABB";
    unita += "CCC";
    std::string s;
    while (s.size() < 100000)
        s += unita;
    s.resize(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Comprimi(s));
    state.SetItemsProcessed(int64_t(s.size()) * state.iterations());
}
BENCHMARK(ComprimiCentomilaRipetuti)->Unit(benchmark::kMillisecond);

void LeggiNoduxNoteCasuali(benchmark::State& state) {
    std::mt19937 rng(3);
    std::string nodux;
    while (nodux.size() < 400000)
        nodux += test::NotaCasuale(rng)->ToNODUX();
    const auto voci = int64_t(LeggiNODUX(nodux)->Sequenza().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(LeggiNODUX(nodux));
    state.SetBytesProcessed(int64_t(nodux.size()) * state.iterations());
    state.SetItemsProcessed(voci * state.iterations());
}
BENCHMARK(LeggiNoduxNoteCasuali)->Unit(benchmark::kMillisecond);

void TotaliEnormi(benchmark::State& state) {
    auto nota = LeggiNODUX("(((1A2B)*32767 3C)*32767 )*32767 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(nota->Totali());
}
BENCHMARK(TotaliEnormi)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    test::FormaCasuale forma;
    StampaQuote("6 colours", forma);
    forma.vociDistinte = true;
    StampaQuote("neighbouring entries of distinct colours", forma);
    forma.colori = {"A", "B", "C"};
    forma.profondita = 5;
    StampaQuote("3 colours, 5 levels, distinct neighbours", forma);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
