// Speed of the note XML: reading a 10 MB note against pugixml parsing the same bytes alone,
// and writing a note back as XML and as NODUX at two sizes (the rate stays flat when the cost
// is linear). Prints the ratio of reading to the pugixml floor at the end, also as the median
// of pairs measured in turn, the figure that a busy machine disturbs least.

#include <teliera/model.h>

#include "heap_caldo.h"
#include "nota_lettura.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace teliera;

namespace {

const std::string& Testo10MB() {
    static const std::string testo = bench::NotaDiMB(10)->ToXML();
    return testo;
}

// Both sides of the comparison are measured twice: first with the allocator as a fresh process
// has it, where every big allocation comes from the system and is faulted in again, then with
// a warm heap (bench::HeapCaldo).

void PugixmlSoltanto(benchmark::State& state) {
    if (state.range(0))
        bench::HeapCaldo();
    const std::string& testo = Testo10MB();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(testo.data(), testo.size(), bench::OpzioniPugixml,
                                                 pugi::encoding_utf8));
        state.PauseTiming(); // the floor leaves freeing out, as the reading does
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(testo.size()) * state.iterations());
}

void LeggiNota10MB(benchmark::State& state) {
    if (state.range(0))
        bench::HeapCaldo();
    const std::string& testo = Testo10MB();
    for (auto _ : state) {
        GruppoPtr nota = LeggiNota(testo);
        benchmark::DoNotOptimize(nota);
        state.PauseTiming();
        nota.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(testo.size()) * state.iterations());
}

// Both sides taken in turn within each iteration, so that a machine busy with other work
// slows both alike: the ratio of each pair, and at the end their median, is the figure to
// compare.
std::vector<double> rapportiCaldi;

void LetturaControPugixml(benchmark::State& state) {
    bench::HeapCaldo();
    const std::string& testo = Testo10MB();
    using Orologio = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        {
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_buffer(testo.data(), testo.size(),
                                                     bench::OpzioniPugixml, pugi::encoding_utf8));
            const auto t1 = Orologio::now();
            state.PauseTiming();
            doc.reset();
            state.ResumeTiming();
            GruppoPtr nota;
            const auto t2 = Orologio::now();
            nota = LeggiNota(testo);
            benchmark::DoNotOptimize(nota);
            const auto t3 = Orologio::now();
            rapportiCaldi.push_back(std::chrono::duration<double>(t3 - t2).count() /
                                    std::chrono::duration<double>(t1 - t0).count());
            state.PauseTiming();
            nota.reset();
            state.ResumeTiming();
        }
    }
}

// Registered in this order so that the warm heap is set only after the fresh-process pair ran.
BENCHMARK(PugixmlSoltanto)->ArgName("heap_caldo")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(LeggiNota10MB)->ArgName("heap_caldo")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlSoltanto)->ArgName("heap_caldo")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LeggiNota10MB)->ArgName("heap_caldo")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LetturaControPugixml)->Iterations(15)->Unit(benchmark::kMillisecond);

void ScriviXML(benchmark::State& state) {
    const GruppoPtr nota = bench::NotaDiMB(static_cast<double>(state.range(0)));
    std::size_t byte = 0;
    for (auto _ : state) {
        std::string s = nota->ToXML();
        byte = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(byte) * state.iterations());
}
BENCHMARK(ScriviXML)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void ScriviNODUX(benchmark::State& state) {
    const GruppoPtr nota = bench::NotaDiMB(static_cast<double>(state.range(0)));
    std::size_t byte = 0;
    for (auto _ : state) {
        std::string s = nota->ToNODUX();
        byte = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(byte) * state.iterations());
}
BENCHMARK(ScriviNODUX)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run (the median when repeated), to compare two of them
// at the end.
class Tempi : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string nome = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Iteration && !r.run_name.repetitions.empty())
                continue; // one of several repetitions: wait for the median
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                tempi[nome] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempi;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Tempi tempi;
    benchmark::RunSpecifiedBenchmarks(&tempi);
    for (const char* heap : {"0", "1"}) {
        const std::string args = std::string("heap_caldo:") + heap;
        const auto lettura = tempi.tempi.find("LeggiNota10MB/" + args);
        const auto floor = tempi.tempi.find("PugixmlSoltanto/" + args);
        if (lettura != tempi.tempi.end() && floor != tempi.tempi.end())
            std::printf("Reading 10 MB into the tree / pugixml parsing alone, %s: %.2fx "
                        "(goal: at most 2x)\n",
                        *heap == '0' ? "fresh process" : "warm heap",
                        lettura->second / floor->second);
    }
    if (!rapportiCaldi.empty()) {
        std::sort(rapportiCaldi.begin(), rapportiCaldi.end());
        std::printf("Reading 10 MB into the tree / pugixml parsing alone, warm heap, taken in "
                    "turn: %.2fx, median of %zu pairs (goal: at most 2x)\n",
                    rapportiCaldi[rapportiCaldi.size() / 2], rapportiCaldi.size());
    }
    benchmark::Shutdown();
    return 0;
}
