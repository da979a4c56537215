// Speed of the WIF exchange: 100,000 warp threads read into a compressed note (goal: under
// 200 ms), or into the note of the file's [TELIERA] section, and written back.

#include <teliera/model.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

using namespace teliera;

namespace {

constexpr int FILI = 100000;

// A striped warp as drafts have it: a sett of six stripes repeated, with a few odd threads.
GruppoPtr Righe() {
    auto root = Gruppo::Nuovo();
    int fili = 0;
    const struct {
        int numero;
        const char* colore;
    } sett[] = {{24, "A"}, {4, "B"}, {24, "A"}, {4, "C"}, {8, "D"}, {2, "E"}};
    while (fili < FILI) {
        for (const auto& s : sett) {
            const int n = std::min(s.numero, FILI - fili);
            if (n > 0)
                root->AggiungiNuovoFilo(static_cast<int16_t>(n), s.colore);
            fili += n;
        }
    }
    return root;
}

// Every thread drawn at random from four colours: almost every thread needs a line of its own
// and there is little to compress.
GruppoPtr Casuale() {
    auto root = Gruppo::Nuovo();
    uint32_t x = 12345;
    for (int i = 0; i < FILI; ++i) {
        x = x * 1664525u + 1013904223u;
        root->AggiungiNuovoFilo(1, std::string(1, char('A' + (x >> 30))));
    }
    return root;
}

void Leggi(benchmark::State& state, const GruppoPtr& nota, bool sezioneTeliera = false) {
    const std::string wif = ScriviWIF(*nota, OrditoTramaEnum::Ordito, {}, "bench", sezioneTeliera);
    for (auto _ : state) {
        NotaWIF letta = LeggiWIF(wif, OrditoTramaEnum::Ordito);
        benchmark::DoNotOptimize(letta.nota);
    }
    state.SetBytesProcessed(int64_t(wif.size()) * state.iterations());
}

void LeggiWIFRighe(benchmark::State& state) {
    Leggi(state, Righe());
}
BENCHMARK(LeggiWIFRighe)->Unit(benchmark::kMillisecond);

void LeggiWIFCasuale(benchmark::State& state) {
    Leggi(state, Casuale());
}
BENCHMARK(LeggiWIFCasuale)->Unit(benchmark::kMillisecond);

// The same files with the note's NODUX in [TELIERA]: read from there instead of compressed.
void LeggiWIFRigheTeliera(benchmark::State& state) {
    Leggi(state, Righe(), true);
}
BENCHMARK(LeggiWIFRigheTeliera)->Unit(benchmark::kMillisecond);

void LeggiWIFCasualeTeliera(benchmark::State& state) {
    Leggi(state, Casuale(), true);
}
BENCHMARK(LeggiWIFCasualeTeliera)->Unit(benchmark::kMillisecond);

// The reading alone, without letters and compression, for comparison.
void LeggiOrdineWIFCasuale(benchmark::State& state) {
    const std::string wif = ScriviWIF(*Casuale(), OrditoTramaEnum::Ordito, {}, "bench");
    for (auto _ : state)
        benchmark::DoNotOptimize(LeggiOrdineWIF(wif, OrditoTramaEnum::Ordito));
    state.SetBytesProcessed(int64_t(wif.size()) * state.iterations());
}
BENCHMARK(LeggiOrdineWIFCasuale)->Unit(benchmark::kMillisecond);

void ScriviWIFCasuale(benchmark::State& state) {
    const GruppoPtr nota = Casuale();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriviWIF(*nota, OrditoTramaEnum::Ordito, {}, "bench"));
}
BENCHMARK(ScriviWIFCasuale)->Unit(benchmark::kMillisecond);

} // namespace
