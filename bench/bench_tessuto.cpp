// The fabric preview of 2,000 × 2,000 threads at 1 pixel each, against filling an image of the
// same size with one colour: the floor of any picture that size; and the preview written as PNG
// against zlib's fastest level over its raw pixels. Prints the ratios at the end.

#include <teliera/disegno_tessuto.h>
#include <teliera/dispositivo_file.h>
#include <teliera/lettura_nodux.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <zlib.h>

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

// The command's own work on 4,000 x 4,000 threads at 2 pixels (the preview drawn and written as
// PNG), against the floor of any compressed file of it: zlib's fastest level over the picture's
// raw RGB bytes, as `gzip -1` does.
constexpr int LatoPNG = 4000;

void TessutoPNG(benchmark::State& state) {
    const auto nota = Nota();
    const Tessuto t(*nota, *nota, Armatura::DaNome("tela"), LatoPNG, LatoPNG);
    for (auto _ : state) {
        QBuffer uscita;
        uscita.open(QIODevice::WriteOnly);
        ScriviPNG(uscita, DisegnaTessuto(t, {}, 2));
        state.counters["MB"] = double(uscita.size()) / 1e6;
    }
}
BENCHMARK(TessutoPNG)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Deflate1(benchmark::State& state) {
    const auto nota = Nota();
    const Tessuto t(*nota, *nota, Armatura::DaNome("tela"), LatoPNG, LatoPNG);
    const QImage rgb = DisegnaTessuto(t, {}, 2).convertToFormat(QImage::Format_RGB888);
    std::vector<Bytef> fuori(compressBound(uLong(rgb.sizeInBytes())));
    for (auto _ : state) {
        uLongf quanti = uLongf(fuori.size());
        if (compress2(fuori.data(), &quanti, rgb.constBits(), uLong(rgb.sizeInBytes()), 1) != Z_OK)
            state.SkipWithError("zlib failed");
        state.counters["MB"] = double(quanti) / 1e6;
    }
}
BENCHMARK(Deflate1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto png = tempi.tempi.find("TessutoPNG"), zlib = tempi.tempi.find("Deflate1");
    if (png != tempi.tempi.end() && zlib != tempi.tempi.end())
        std::printf("PNG of 4,000 x 4,000 threads at 2 px / zlib level 1 of its raw pixels: %.2fx "
                    "(%.1f ms against %.1f ms, medians; goal: at most 2x)\n",
                    png->second / zlib->second, png->second, zlib->second);
    benchmark::Shutdown();
    return 0;
}
