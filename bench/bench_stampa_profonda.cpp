// The printout of a deeply nested note against the same rows one level deep, as `teliera
// stampa` prints them: a PDF on A4, under the header. After the runs it prints the ratio.

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/print.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "registro_tempi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using namespace teliera;

namespace {

// Both notes hold 998 × 20 = 19,960 thread entries, the figure printed as the flat rows; the deep
// one adds a group per level, each with its own repeat and description.
constexpr int Livelli = 998;
constexpr int RighePerLivello = 20;

// `Livelli` groups, each inside the one before, each holding 20 thread entries before the next.
GruppoPtr NotaProfonda() {
    static const char* colori[] = {"A", "B", "C", "D"};
    auto nota = Gruppo::Nuovo();
    GruppoPtr g = nota;
    for (int livello = 0; livello < Livelli; ++livello) {
        auto dentro = Gruppo::Nuovo();
        // Repeats run from 2 to 8 and start over: level 0 gets 2, level 6 gets 8, level 7 gets 2
        // again.
        dentro->SetRipetizione(static_cast<int16_t>(2 + livello % 7));
        dentro->SetDescrizione("livello " + std::to_string(livello + 1));
        for (int k = 0; k < RighePerLivello; ++k)
            dentro->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
        // `g` then moves into the group just added, so the next level lands after these 20
        // threads; `nota` keeps the root for the caller.
        g->AggiungiGruppo(dentro);
        g = dentro;
    }
    return nota;
}

// The same thread entries, all in the root.
GruppoPtr NotaPiatta() {
    static const char* colori[] = {"A", "B", "C", "D"};
    auto nota = Gruppo::Nuovo();
    for (int livello = 0; livello < Livelli; ++livello)
        for (int k = 0; k < RighePerLivello; ++k)
            nota->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
    return nota;
}

// The note is built by the caller and the directory made before the loop, so neither is timed.
// Each pass writes the same file name again, from opening the surface to Fine.
void StampaPdf(benchmark::State& state, const GruppoPtr& nota) {
    QTemporaryDir dir;
    int pagine = 0;
    for (auto _ : state) {
        PrinterSurface s(dir.filePath("nota.pdf"));
        s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        StampaIntestazione(s, 0, "Articolo di prova", QImage());
        Stampa(s, "Articolo di prova", QImage(), nota);
        // Overwritten at each pass, so the counter shows the pages of the last one.
        pagine = s.Page();
        s.Fine();
    }
    state.counters["pagine"] = pagine;
}

void BM_StampaPiatta(benchmark::State& state) {
    StampaPdf(state, NotaPiatta());
}
void BM_StampaProfonda(benchmark::State& state) {
    StampaPdf(state, NotaProfonda());
}

// The iteration and repetition counts become part of the name Google Benchmark reports,
// "/iterations:1/repeats:5", which main looks up. Change them here and the lookups there must
// follow, or the ratio is no longer printed.
void CinqueMisure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_StampaPiatta)->Apply(CinqueMisure);
BENCHMARK(BM_StampaProfonda)->Apply(CinqueMisure);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so this has to come first; a
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegistroTempi registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    // A filter on the command line can leave either benchmark out; its median is then not found
    // and the ratio line is skipped.
    const auto piatta = registro.tempi.find("BM_StampaPiatta/iterations:1/repeats:5_median");
    const auto profonda = registro.tempi.find("BM_StampaProfonda/iterations:1/repeats:5_median");
    if (piatta != registro.tempi.end() && profonda != registro.tempi.end())
        std::printf("stampa (median of 5): %d rows flat %.0f ms, %d deep %.0f ms, ratio %.2f\n",
                    Livelli * RighePerLivello, piatta->second, Livelli, profonda->second,
                    profonda->second / piatta->second);
    benchmark::Shutdown();
}
