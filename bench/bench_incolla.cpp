// A NODUX text pasted into the control against the streaming reading that `teliera leggi-nodux`
// does with the same text: the paste checks the text that way first, so it costs about the
// same when it refuses, and the reading plus the note's objects when it takes it.

#include "registro_tempi.h"

#include <teliera/control.h>
#include <teliera/errore.h>
#include <teliera/lettura_nodux.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace teliera;

namespace {

// A mill's note repeated to `byte` bytes: runs, a nested group, blanks.
std::string Testo(std::size_t byte) {
    const std::string pezzo = "12A 3B (2C 1D (4E)*2)*4 ";
    std::string s;
    s.reserve(byte + pezzo.size());
    while (s.size() < byte)
        s += pezzo;
    return s;
}

// The streaming reading of leggi-nodux, its XML counted instead of written.
void BM_LeggiNodux(benchmark::State& state) {
    const std::string testo = Testo(std::size_t(state.range(0)) << 20);
    for (auto _ : state) {
        uint64_t xml = 0;
        ScriviXMLDaNODUX(testo, [&](std::string_view pezzo) { xml += pezzo.size(); });
        benchmark::DoNotOptimize(xml);
    }
}

// The paste's reading alone: the check, then the note's objects.
void BM_LetturaIncolla(benchmark::State& state) {
    const std::string testo = Testo(std::size_t(state.range(0)) << 20);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(LeggiNotaDigitata(testo));
        } catch (const Errore&) {
        }
    }
}

// Ctrl+V of the same text on a control holding one thread; the note goes back after each paste.
void BM_Incolla(benchmark::State& state) {
    const std::string testo = Testo(std::size_t(state.range(0)) << 20);
    const QString appunti = QString::fromStdString(testo);
    Teliera t;
    t.SetMessageBox([](const Messaggio&) {});
    t.SetLettere({"A", "B", "C", "D", "E"});
    for (auto _ : state) {
        state.PauseTiming();
        t.SetGruppo(LeggiNODUX("1A"));
        QGuiApplication::clipboard()->setText(appunti);
        state.ResumeTiming();
        t.Incolla();
    }
    state.counters["righe"] = t.Vista().ConteggioFili();
}

// 4 MiB is taken whole; 50 MiB would make about 1 GB of XML and is refused.
BENCHMARK(BM_LeggiNodux)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LetturaIncolla)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Incolla)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegistroTempi registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    for (const char* mib : {"4", "50"})
        for (const char* nome : {"BM_LetturaIncolla", "BM_Incolla"}) {
            const auto riferimento =
                registro.tempi.find("BM_LeggiNodux/" + std::string(mib) + "/repeats:5_median");
            const auto misura =
                registro.tempi.find(nome + ("/" + std::string(mib)) + "/repeats:5_median");
            if (riferimento != registro.tempi.end() && misura != registro.tempi.end())
                std::printf("%s MiB of NODUX (medians of 5): leggi-nodux's reading %.1f ms, %s "
                            "%.1f ms, ratio %.2f\n",
                            mib, riferimento->second, nome, misura->second,
                            misura->second / riferimento->second);
        }
    benchmark::Shutdown();
}
