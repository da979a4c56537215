// The control's full redraw, the canvas's memory and painting, assigning a note as XML, and a
// mouse move of a drag.
// After the runs it prints the ratio of the 20,000-row redraw to the 2,000-row one.

#include <teliera/control.h>
#include <teliera/xml.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "controllo_bench.h"
#include "nota_helpers.h"
#include "registro_tempi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace teliera;

namespace {

/// `blocchi` blocks of 20 rows in 3 nested groups: outer { 2, inner { 4, innermost { 8 }, 4 }, 2 }.
GruppoPtr Nota(int blocchi) {
    static const char* colori[] = {"A", "B", "C", "D", "E"};
    auto nota = Gruppo::Nuovo();
    int n = 0;
    auto fili = [&](const GruppoPtr& g, int quanti) {
        for (int k = 0; k < quanti; ++k, ++n)
            g->AggiungiFilo(test::F(1 + n % 40, colori[n % 5]));
    };
    for (int b = 0; b < blocchi; ++b) {
        auto esterno = Gruppo::Nuovo(), interno = Gruppo::Nuovo(), centro = Gruppo::Nuovo();
        esterno->SetRipetizione(static_cast<int16_t>(2 + b % 8));
        esterno->SetDescrizione("blocco " + std::to_string(b));
        interno->SetRipetizione(3);
        centro->SetRipetizione(static_cast<int16_t>(1 + b % 3));
        fili(centro, 8);
        fili(interno, 4);
        interno->AggiungiGruppo(centro);
        fili(interno, 4);
        fili(esterno, 2);
        esterno->AggiungiGruppo(interno);
        fili(esterno, 2);
        nota->AggiungiGruppo(esterno);
    }
    return nota;
}

void BM_Ridisegno(benchmark::State& state) {
    const int righe = static_cast<int>(state.range(0));
    auto t = ControlloBench();
    const GruppoPtr nota = Nota(righe / 20);
    t->SetGruppo(nota);
    const auto figli = t->findChildren<QObject*>().size();
    for (auto _ : state)
        t->SetGruppo(nota);
    const VistaTeliera v = t->Vista();
    if (v.ConteggioFili() != righe || t->findChildren<QObject*>().size() != figli)
        state.SkipWithError("wrong row count, or a redraw created widgets");
    state.counters["righe"] = righe;
    state.counters["gruppi"] = static_cast<double>(v.TabellaGruppi().size() - 1);
    state.counters["operazioni"] = static_cast<double>(v.Disegno().Size());
    state.counters["MiB_tela"] = static_cast<double>(v.Disegno().MemoryUsage()) / (1 << 20);
}
// Repeated, and judged by the fastest run: on a shared machine the others only add noise.
double Minimo(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
// The 2,000 and 20,000-row sizes whose ratio the goal is about, each judged by its fastest run.
void DueMisure(benchmark::internal::Benchmark* b) {
    b->Arg(2000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(7)
        ->ComputeStatistics("min", Minimo)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Ridisegno)->Apply(DueMisure);

// The full redraw with a swatch on every row, as the demo always sets them (range 1 = 1), against
// the same note without colours (range 1 = 0); main prints the ratio of the medians.
void BM_RidisegnoColori(benchmark::State& state) {
    const int righe = static_cast<int>(state.range(0));
    auto t = ControlloBench();
    if (state.range(1) != 0)
        t->SetColori(
            {{"A", 0x0000FF}, {"B", 0x00FF00}, {"C", 0xFF0000}, {"D", 0xFFFFFF}, {"E", 0x808080}});
    const GruppoPtr nota = Nota(righe / 20);
    t->SetGruppo(nota);
    for (auto _ : state)
        t->SetGruppo(nota);
    state.counters["operazioni"] = static_cast<double>(t->Vista().Disegno().Size());
}
BENCHMARK(BM_RidisegnoColori)
    ->ArgsProduct({{20000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor: the model's own walk of the same notes (every thread and its label), which the
// redraw cannot go below; past the processor's caches it grows faster than the row count too.
void BM_PercorsoModello(benchmark::State& state) {
    const GruppoPtr nota = Nota(static_cast<int>(state.range(0)) / 20);
    for (auto _ : state) {
        std::size_t n = 0;
        for (const FiloPtr& f : nota->Sequenza())
            n += f->Etichetta().size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_PercorsoModello)->Apply(DueMisure);

// The same on a control that is shown, where drawing also asks for repaints.
void BM_RidisegnoVisibile(benchmark::State& state) {
    auto t = ControlloBench();
    const GruppoPtr nota = Nota(static_cast<int>(state.range(0)) / 20);
    t->show();
    for (auto _ : state) {
        t->SetGruppo(nota);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RidisegnoVisibile)->Arg(2000)->Unit(benchmark::kMillisecond);

// The paint of one viewport in the middle of the note, as paintEvent does it.
void BM_DipingiVista(benchmark::State& state) {
    const int righe = static_cast<int>(state.range(0));
    auto t = ControlloBench();
    t->SetGruppo(Nota(righe / 20));
    const VistaTeliera v = t->Vista();
    QImage img(800, 600, QImage::Format_ARGB32_Premultiplied);
    const QRect area(0, v.AltezzaDisegno() / 2, 800, 600);
    for (auto _ : state) {
        QPainter p(&img);
        p.translate(-area.topLeft());
        v.Dipingi(p, area);
    }
}
BENCHMARK(BM_DipingiVista)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_AssegnaXML(benchmark::State& state) {
    const int voci = static_cast<int>(state.range(0));
    auto t = ControlloBench();
    const QString xml = QString::fromStdString(Nota(voci / 20)->ToXML());
    for (auto _ : state)
        t->SetXML(xml);
    if (t->Vista().ConteggioFili() != voci)
        state.SkipWithError("wrong row count");
    state.counters["KiB_xml"] = static_cast<double>(xml.toUtf8().size()) / 1024;
}
BENCHMARK(BM_AssegnaXML)->Arg(10000)->Unit(benchmark::kMillisecond);

void Mouse(QWidget* canvas, QEvent::Type tipo, Qt::MouseButton b, Qt::MouseButtons bs, double x,
           double y) {
    const QPointF p(x, y);
    QMouseEvent e(tipo, p, canvas->mapToGlobal(p), b, bs, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &e);
}

// One mouse move of a drag over the labels of a 20,000-row note, with the mouse held in the
// last visible row: each move extends the band by a row and scrolls the view by one. With
// `dipingi` the event loop runs after each move as well: Qt scrolls its window image and the
// canvas paints the band's column.
void BM_TrascinaMouse(benchmark::State& state) {
    const bool dipingi = state.range(0) != 0;
    auto t = ControlloBench();
    // The release groups nothing (the range cuts through groups): its notice is dropped.
    t->SetMessageBox([](const Messaggio&) {});
    t->SetGruppo(Nota(1000));
    t->show();
    QCoreApplication::processEvents();
    const VistaTeliera v = t->Vista();
    QWidget* canvas = t->findChild<QWidget*>(QStringLiteral("PctDraw"));
    auto* barra = t->findChild<QScrollBar*>(QStringLiteral("VScroll"));
    const int h = v.AltezzaRiga();
    const double x = 30 + v.LarghezzaEtichette() / 2.0;
    const int fondo = (600 - t->findChild<QWidget*>(QStringLiteral("HScroll"))->height()) / h;
    auto inizia = [&] {
        barra->setValue(9000);
        Mouse(canvas, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x,
              (9000 + fondo - 1.5) * h);
    };
    auto finisci = [&] {
        Mouse(canvas, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, 0);
        QCoreApplication::processEvents();
    };
    inizia();
    int passo = 0;
    const int valore = barra->value();
    for (auto _ : state) {
        // In the control, the mouse stays in the last visible row and moves by 3 pixels.
        const double yControllo = (fondo - 0.5) * h + (passo++ % 2 ? 3 : 0);
        Mouse(canvas, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, yControllo - canvas->y());
        if (dipingi)
            QCoreApplication::processEvents();
        if (barra->value() >= barra->maximum() - 1) {
            state.PauseTiming();
            finisci();
            inizia();
            state.ResumeTiming();
        }
    }
    if (passo > 1 && barra->value() == valore)
        state.SkipWithError("the drag did not scroll");
    finisci();
    state.counters["righe"] = v.ConteggioFili();
}
BENCHMARK(BM_TrascinaMouse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegistroTempi registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    for (const char* nome : {"BM_Ridisegno", "BM_PercorsoModello"}) {
        const auto piccolo = registro.tempi.find(std::string(nome) + "/2000/repeats:7_min");
        const auto grande = registro.tempi.find(std::string(nome) + "/20000/repeats:7_min");
        if (piccolo != registro.tempi.end() && grande != registro.tempi.end())
            std::printf("%s (fastest of 7): 2,000 rows %.3f ms, 20,000 rows %.3f ms, ratio %.1f\n",
                        nome, piccolo->second, grande->second, grande->second / piccolo->second);
    }
    for (const char* righe : {"20000", "100000"}) {
        const std::string nome = std::string("BM_RidisegnoColori/") + righe;
        const auto senza = registro.tempi.find(nome + "/0/repeats:5_median");
        const auto con = registro.tempi.find(nome + "/1/repeats:5_median");
        if (senza != registro.tempi.end() && con != registro.tempi.end())
            std::printf("BM_RidisegnoColori (median of 5): %s rows, swatches %.2f ms against "
                        "none %.2f ms, ratio %.2f (goal at most 1.3)\n",
                        righe, con->second, senza->second, con->second / senza->second);
    }
    benchmark::Shutdown();
}
