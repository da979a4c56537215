// The fabric preview of 2,000 × 2,000 threads at 1 pixel each, against filling an image of the
// same size with one colour: the floor of any picture that size. Prints the ratios at the end.

#include <teliera/disegno_tessuto.h>
#include <teliera/lettura_nodux.h>

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace teliera;

namespace {

constexpr int Lato = 2000;

// The example note as warp and weft, a square sett as a tartan.
GruppoPtr Nota() {
    return LeggiNODUX("4A(2B2C)*3 (1D(2A1E)*2 )*2 4A");
}

void Riempimento(benchmark::State& state) {
    for (auto _ : state) {
        QImage img(Lato, Lato, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 40));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(Riempimento)->Unit(benchmark::kMillisecond);

// The picture of a stretch already woven: the drawing alone.
void Disegno(benchmark::State& state) {
    const auto nota = Nota();
    const Tessuto t(*nota, *nota, Armatura::DaNome("saia2/2"), Lato, Lato);
    for (auto _ : state) {
        QImage img = DisegnaTessuto(t, {}, 1);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(Disegno)->Unit(benchmark::kMillisecond);

// The whole preview from the notes: the thread orders walked, then drawn.
void Anteprima(benchmark::State& state) {
    const auto nota = Nota();
    for (auto _ : state) {
        const Tessuto t(*nota, *nota, Armatura::DaNome("saia2/2"), Lato, Lato);
        QImage img = DisegnaTessuto(t, {}, 1);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(Anteprima)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration (the median when repeated).
class Tempi : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.run_name.repetitions.empty())
                continue;
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                tempi[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempi;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Tempi tempi;
    benchmark::RunSpecifiedBenchmarks(&tempi);
    const auto floor = tempi.tempi.find("Riempimento");
    for (const char* nome : {"Disegno", "Anteprima"}) {
        const auto t = tempi.tempi.find(nome);
        if (t != tempi.tempi.end() && floor != tempi.tempi.end())
            std::printf("%s of 2,000 x 2,000 threads at 1 px / one-colour fill: %.2fx "
                        "(%.1f ms; goal: under 100 ms)\n",
                        nome, t->second / floor->second, t->second);
    }
    benchmark::Shutdown();
    return 0;
}
