// One step of the vertical scroll bar on a shown control, the canvas moved and repainted,
// against a plain widget of the canvas's size moved by a row and repainted the same way. After
// the runs it prints the ratio.

#include <teliera/control.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include "controllo_bench.h"
#include "registro_tempi.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace teliera;

namespace {

constexpr int Righe = 2000;

GruppoPtr Nota() {
    static const char* colori[] = {"A", "B", "C", "D"};
    auto nota = Gruppo::Nuovo();
    for (int b = 0; b < Righe / 10; ++b) {
        auto g = Gruppo::Nuovo();
        g->SetRipetizione(static_cast<int16_t>(2 + b % 5));
        g->SetDescrizione("gruppo " + std::to_string(b));
        for (int k = 0; k < 6; ++k)
            g->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
        nota->AggiungiGruppo(g);
        for (int k = 0; k < 4; ++k)
            nota->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
    }
    return nota;
}

// A step down the note, back to the top when the bar reaches its end.
int Avanti(int valore, int massimo) {
    return valore + 1 > massimo ? 0 : valore + 1;
}

void BM_PassoTeliera(benchmark::State& state) {
    auto t = ControlloBench();
    t->SetGruppo(Nota());
    t->show();
    QCoreApplication::processEvents();
    auto* barra = t->findChild<QScrollBar*>(QStringLiteral("VScroll"));
    for (auto _ : state) {
        barra->setValue(Avanti(barra->value(), barra->maximum()));
        QCoreApplication::processEvents();
    }
}

// The reference: a widget as large as the control's canvas, with a background to paint, in a
// window of the control's size, moved up by a row at each step by a vertical bar of its own.
void BM_PassoWidgetSemplice(benchmark::State& state) {
    auto t = ControlloBench();
    t->SetGruppo(Nota());
    const QSize canvas = t->findChild<QWidget*>(QStringLiteral("PctDraw"))->size();
    const int h = t->Vista().AltezzaRiga();
    const int massimo = (canvas.height() - 600) / h + 1;
    QWidget finestra;
    finestra.resize(800, 600);
    QWidget figlio(&finestra);
    figlio.setAutoFillBackground(true);
    figlio.resize(canvas);
    // The control's frame around it: both bars and the disabled corner button, over the widget.
    const int T = t->findChild<QWidget*>(QStringLiteral("VScroll"))->width();
    QScrollBar barra(Qt::Vertical, &finestra);
    barra.setGeometry(800 - T, 0, T, 600 - T);
    QScrollBar orizzontale(Qt::Horizontal, &finestra);
    orizzontale.setGeometry(0, 600 - T, 800 - T, T);
    orizzontale.setRange(0, canvas.width() - 800 + T);
    QPushButton angolo(&finestra);
    angolo.setEnabled(false);
    angolo.setGeometry(800 - T, 600 - T, T, T);
    barra.setRange(0, massimo);
    QObject::connect(&barra, &QScrollBar::valueChanged, &figlio,
                     [&](int valore) { figlio.move(0, -h * valore); });
    finestra.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        barra.setValue(Avanti(barra.value(), barra.maximum()));
        QCoreApplication::processEvents();
    }
}

void SetteMisure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_PassoTeliera)->Apply(SetteMisure);
BENCHMARK(BM_PassoWidgetSemplice)->Apply(SetteMisure);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegistroTempi registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    const auto teliera = registro.tempi.find("BM_PassoTeliera/repeats:7_median");
    const auto semplice = registro.tempi.find("BM_PassoWidgetSemplice/repeats:7_median");
    if (teliera != registro.tempi.end() && semplice != registro.tempi.end())
        std::printf(
            "scroll step (median of 7): control %.1f us, plain widget %.1f us, ratio %.2f\n",
            teliera->second, semplice->second, teliera->second / semplice->second);
    benchmark::Shutdown();
}
