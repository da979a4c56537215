// Deep notes against flat ones of the same rows, and keyed additions against a smaller size.
// After the runs it prints each ratio, of medians measured in the same run:
// - full redraw of a note nested 999 deep (two rows a level) against 2,000 rows flat;
// - reading the note XML and writing NODUX (what `teliera nodux` does), nested 998 deep with 20
//   rows a level against the same 19,960 rows flat;
// - building a group of n items, each added after the last one's key, 120,000 against 15,000,
//   with the heap as a fresh process has it and with a warm one;
// and the time of one redraw of a chain of 100,000 nested groups.

#include <teliera/control.h>
#include <teliera/xml.h>

#include <QApplication>

#include "controllo_bench.h"
#include "heap_caldo.h"
#include "nota_helpers.h"
#include "registro_tempi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace teliera;

namespace {

void Fili(const GruppoPtr& g, int quanti, int& n) {
    static const char* colori[] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < quanti; ++k, ++n)
        g->AggiungiFilo(test::F(1 + n % 40, colori[n % 5]));
}

/// `livelli` nested groups below the root, each level holding half its `righe` rows before the
/// next group and half after; with `livelli` 0, the same rows all in the root.
GruppoPtr Nota(int livelli, int righe) {
    auto nota = Gruppo::Nuovo();
    int n = 0;
    if (livelli == 0) {
        Fili(nota, righe, n);
        return nota;
    }
    GruppoPtr g = nota;
    for (int l = 0; l < livelli; ++l) {
        auto sotto = Gruppo::Nuovo();
        sotto->SetRipetizione(static_cast<int16_t>(1 + l % 4));
        Fili(g, righe / 2, n);
        g->AggiungiGruppo(sotto);
        Fili(g, righe - righe / 2, n);
        g = sotto;
    }
    Fili(g, righe, n);
    return nota;
}

void Mediane(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

// 999 levels of two rows and the root's two: 2,000 rows, against 2,000 rows flat.
void BM_RidisegnoProfondo(benchmark::State& state) {
    const bool profondo = state.range(0) != 0;
    auto t = ControlloBench();
    const GruppoPtr nota = profondo ? Nota(999, 2) : Nota(0, 2000);
    t->SetGruppo(nota);
    for (auto _ : state)
        t->SetGruppo(nota);
    if (t->Vista().ConteggioFili() != 2000)
        state.SkipWithError("wrong row count");
}
BENCHMARK(BM_RidisegnoProfondo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(Mediane);

// 998 levels of 20 rows (with the root, 999 nested elements: within the reader's limit).
void BM_NoduxProfondo(benchmark::State& state) {
    const bool profondo = state.range(0) != 0;
    const std::string xml = (profondo ? Nota(997, 20) : Nota(0, 19960))->ToXML();
    std::size_t n = 0;
    for (auto _ : state) {
        std::string out;
        LeggiNota(xml)->ScriviNODUX(out);
        n = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["byte_nodux"] = static_cast<double>(n);
}
BENCHMARK(BM_NoduxProfondo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(Mediane);

void BM_AggiungiDopoUltimo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto g = Gruppo::Nuovo();
        std::string ultimo;
        for (int i = 0; i < n; ++i) {
            auto f = test::F(1, "A");
            if (ultimo.empty())
                g->AggiungiFilo(f);
            else
                g->AggiungiFilo(f, std::nullopt, ultimo);
            ultimo = ChiaveID(f->ID());
        }
        if (g->Dimensione() != static_cast<std::size_t>(n))
            state.SkipWithError("an addition was refused");
    }
}
BENCHMARK(BM_AggiungiDopoUltimo)
    ->Arg(15000)
    ->Arg(120000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(Mediane);

// The same with a warm heap (bench::HeapCaldo); registered last, as the setting holds for the
// rest of the process.
void BM_AggiungiDopoUltimoHeapCaldo(benchmark::State& state) {
    bench::HeapCaldo();
    BM_AggiungiDopoUltimo(state);
}
BENCHMARK(BM_AggiungiDopoUltimoHeapCaldo)
    ->Arg(15000)
    ->Arg(120000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(Mediane);

class Registro : public RegistroTempi {
public:
    void Rapporto(const char* cosa, const std::string& grande, const std::string& piccolo,
                  const char* obiettivo) const {
        const auto g = tempi.find(grande + "/repeats:5_median");
        const auto p = tempi.find(piccolo + "/repeats:5_median");
        if (g != tempi.end() && p != tempi.end())
            std::printf("%s: ratio %.2f (goal %s)\n", cosa, g->second / p->second, obiettivo);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    registro.Rapporto("redraw, 999 levels vs flat 2,000 rows", "BM_RidisegnoProfondo/1",
                      "BM_RidisegnoProfondo/0", "<= 3");
    registro.Rapporto("XML to NODUX, 998 levels vs flat 19,960 rows", "BM_NoduxProfondo/1",
                      "BM_NoduxProfondo/0", "<= 1.5");
    registro.Rapporto("adding after the last key, 120,000 vs 15,000 items",
                      "BM_AggiungiDopoUltimo/120000", "BM_AggiungiDopoUltimo/15000", "<= 10");
    registro.Rapporto("adding after the last key, 120,000 vs 15,000 items, warm heap",
                      "BM_AggiungiDopoUltimoHeapCaldo/120000",
                      "BM_AggiungiDopoUltimoHeapCaldo/15000", "<= 10");
    if (benchmark::GetBenchmarkFilter().empty() || benchmark::GetBenchmarkFilter() == "all") {
        // One redraw of a chain of 100,000 groups, a row each: it must take seconds at most.
        auto t = ControlloBench();
        GruppoPtr nota = Nota(100000, 1);
        const auto inizio = std::chrono::steady_clock::now();
        t->SetGruppo(nota);
        const std::chrono::duration<double> s = std::chrono::steady_clock::now() - inizio;
        std::printf("redraw of 100,000 nested levels (%d rows): %.2f s\n",
                    t->Vista().ConteggioFili(), s.count());
    }
    benchmark::Shutdown();
}
