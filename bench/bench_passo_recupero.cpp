// An undo step on a note of about 10 MB in the demo's window: the note redrawn, and the recovery
// copy that follows the step. Undo and redo go back and forth between two edited states, so the
// note stays unsaved and each step has a copy to keep. Built on an older tree, the same file
// measures the copy written at every step.

#include "dialoghi_senza_utente.h"
#include "finestra_demo.h"

#include <teliera/teliera.h>
#include <teliera/xml.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace teliera;

namespace {

// 14,000 groups of 10 entries repeated 1 to 4 times: 140,000 rows, as bench/apertura_demo.sh.
std::string Nota() {
    std::string xml = "<Nota>";
    for (int g = 0; g < 14000; ++g) {
        xml += "<Gruppo><Ripetizioni>" + std::to_string(1 + g % 4) + "</Ripetizioni>";
        for (int i = 0; i < 10; ++i)
            xml += "<Filo><NumeroFili>" + std::to_string(1 + (g + i) % 40) +
                   "</NumeroFili><CodiceFilato>" + std::string(1, "ABCDE"[(g + i) % 5]) +
                   "</CodiceFilato></Filo>";
        xml += "</Gruppo>";
    }
    return xml + "</Nota>\n";
}

void BM_PassoNotaGrande(benchmark::State& state) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("nota.xml"));
    const std::string xml = Nota();
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(xml.data(), qint64(xml.size()));
    f.close();
    QSettings impostazioni(cartella.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
    demo::DialoghiSenzaUtente dialoghi;
    demo::FinestraDemo finestra(impostazioni, dialoghi);
    finestra.show();
    if (!finestra.Apri(file)) {
        state.SkipWithError("the note does not open");
        return;
    }
    Teliera& t = finestra.Controllo();
    for (int k = 0; k < 2; ++k)
        t.SostituisciNota(LeggiNota(xml), QStringLiteral("Sostituisci"));
    QCoreApplication::processEvents();
    bool indietro = true;
    for (auto _ : state) {
        indietro ? t.Annulla() : t.Ripeti();
        indietro = !indietro;
        // The copy queued after the step, as the event loop runs it.
        QCoreApplication::processEvents();
    }
    state.counters["byte"] = double(xml.size());
}
BENCHMARK(BM_PassoNotaGrande)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The copies go to a folder of the run's own, not to the user's.
    QTemporaryDir stato;
    qputenv("XDG_DATA_HOME", stato.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
