// A change of row on a note of 100,000 rows in the demo's window, the status bar's row and end
// numbers with it, against a full redraw of the same note. After the runs it prints the ratio;
// built on an older tree, the same file measures the older status bar.

#include "azioni_vai.h"
#include "controllo_bench.h"
#include "dialoghi_senza_utente.h"
#include "registro_tempi.h"

#include <teliera/gruppo.h>

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace teliera;

namespace {

constexpr int Righe = 100000;

// Groups of six entries repeated 2 to 6 times, four entries between them: ten rows a block.
GruppoPtr Nota() {
    static const char* colori[] = {"A", "B", "C", "D"};
    auto nota = Gruppo::Nuovo();
    for (int b = 0; b < Righe / 10; ++b) {
        auto g = Gruppo::Nuovo();
        g->SetRipetizione(static_cast<int16_t>(2 + b % 5));
        for (int k = 0; k < 6; ++k)
            g->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
        nota->AggiungiGruppo(g);
        for (int k = 0; k < 4; ++k)
            nota->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
    }
    return nota;
}

// The window with its control and its status bar, on the note of Righe rows.
struct Finestra {
    QMainWindow finestra;
    Teliera* teliera;
    demo::DialoghiSenzaUtente dialoghi;
    demo::AzioniVai vai;

    Finestra() : teliera(ControlloBench().release()), vai(finestra, *teliera, dialoghi) {
        finestra.setCentralWidget(teliera);
        finestra.resize(800, 600);
        teliera->SetGruppo(Nota());
        finestra.show();
        QCoreApplication::processEvents();
    }
};

// Down and up again between two rows in the middle of the note, as the arrow keys go.
void BM_CambioRiga(benchmark::State& state) {
    Finestra f;
    int32_t riga = Righe / 2;
    for (auto _ : state) {
        riga = riga == Righe / 2 ? Righe / 2 + 1 : Righe / 2;
        f.teliera->SelezionaRiga(riga);
        QCoreApplication::processEvents();
    }
}

// The reference: the whole note drawn again, as after any edit.
void BM_Ridisegno(benchmark::State& state) {
    Finestra f;
    const quint32 sfondo = f.teliera->BackColor();
    for (auto _ : state) {
        f.teliera->SetBackColor(sfondo);
        QCoreApplication::processEvents();
    }
}

// A change of row right after the redraw, as the first arrow key after an edit.
void BM_RidisegnoECambioRiga(benchmark::State& state) {
    Finestra f;
    const quint32 sfondo = f.teliera->BackColor();
    int32_t riga = Righe / 2;
    for (auto _ : state) {
        f.teliera->SetBackColor(sfondo);
        riga = riga == Righe / 2 ? Righe / 2 + 1 : Righe / 2;
        f.teliera->SelezionaRiga(riga);
        QCoreApplication::processEvents();
    }
}

void Misure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_CambioRiga)->Apply(Misure);
BENCHMARK(BM_Ridisegno)->Apply(Misure);
BENCHMARK(BM_RidisegnoECambioRiga)->Apply(Misure);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegistroTempi registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    const auto riga = registro.tempi.find("BM_CambioRiga/repeats:5_median");
    const auto tutto = registro.tempi.find("BM_Ridisegno/repeats:5_median");
    const auto dopo = registro.tempi.find("BM_RidisegnoECambioRiga/repeats:5_median");
    if (riga != registro.tempi.end() && tutto != registro.tempi.end() &&
        dopo != registro.tempi.end())
        std::printf("%d rows (median of 5): change of row %.1f us, full redraw %.1f us, "
                    "ratio %.4f; redraw and change of row %.1f us\n",
                    Righe, riga->second, tutto->second, riga->second / tutto->second, dopo->second);
    benchmark::Shutdown();
}
