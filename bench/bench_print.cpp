/*
 * Times the printing of notes, first into a PDF file through PrinterSurface, then into surfaces
 * that record their operations instead. Each benchmark builds its note once, outside the timed
 * loop; each iteration then makes a new surface and hands it to Stampa with that note, so the
 * surface's construction and destruction are timed too. main creates the Qt application before the
 * benchmarks run, as Qt's fonts need it.
 */
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/print.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace teliera;

namespace {

// A note of `righe` thread entries in righe / 20 × 3 groups: each block of 20 rows holds a group
// of 6 with a group of 2 inside it, and a group of 5, with descriptions.
GruppoPtr Nota(int righe) {
    auto nota = Gruppo::Nuovo();
    const char* colori[] = {"A", "B", "C", "D"};
    // The division rounds down: 2,000 rows make 100 blocks, and so would 2,019. The 20 rows of a
    // block are 4 + 2 in the first group, 9 directly in the root and 5 in the last group.
    for (int blocco = 0; blocco < righe / 20; ++blocco) {
        auto esterno = Gruppo::Nuovo();
        esterno->SetRipetizione(3);
        esterno->SetDescrizione("fascia di sei fili con una coppia ripetuta");
        auto interno = Gruppo::Nuovo();
        interno->SetRipetizione(2);
        interno->SetDescrizione("coppia");
        for (int k = 0; k < 4; ++k)
            esterno->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k]);
        interno->AggiungiNuovoFilo(2, "A");
        interno->AggiungiNuovoFilo(3, "B");
        esterno->AggiungiGruppo(interno);
        auto altro = Gruppo::Nuovo();
        altro->SetRipetizione(5);
        altro->SetDescrizione("cinque");
        for (int k = 0; k < 5; ++k)
            altro->AggiungiNuovoFilo(static_cast<int16_t>(k + 10), colori[k % 4]);
        nota->AggiungiGruppo(esterno);
        for (int k = 0; k < 9; ++k)
            nota->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), colori[k % 4]);
        nota->AggiungiGruppo(altro);
    }
    return nota;
}

void StampaPdf(benchmark::State& state) {
    const auto nota = Nota(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    int pagine = 0;
    for (auto _ : state) {
        // Each iteration prints to the same path; the folder is deleted with dir when the
        // benchmark returns.
        PrinterSurface s(dir.filePath("nota.pdf"));
        s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        s.SetCurrentX(300);
        StampaIntestazione(s, 300, "Articolo di prova", QImage());
        // X is set again so that the note starts from 300 wherever the header left the position.
        s.SetCurrentX(300);
        Stampa(s, "Articolo di prova", QImage(), nota);
        pagine = s.Page();
        s.Fine();
    }
    state.counters["pagine"] = pagine;
    state.counters["righe"] = static_cast<double>(nota->Sequenza().size());
}
BENCHMARK(StampaPdf)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same printout on the recording surface: the cost of the layout alone, without Qt.
void StampaRegistrata(benchmark::State& state) {
    const auto nota = Nota(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordingPrinter s(11000, 16000, Unit::Twip, 20, 24);
        Stampa(s, "Articolo di prova", QImage(), nota);
        benchmark::DoNotOptimize(s.Operazioni().size());
    }
}
BENCHMARK(StampaRegistrata)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// 2,000 rows in 1,000 groups nested one inside the other, 2 rows each: every row walks up
// to 1,000 bracket groups.
void StampaAnnidataRegistrata(benchmark::State& state) {
    auto nota = Gruppo::Nuovo();
    GruppoPtr g = nota;
    for (int livello = 0; livello < 1000; ++livello) {
        auto dentro = Gruppo::Nuovo();
        dentro->SetRipetizione(2);
        for (int k = 0; k < 2; ++k)
            dentro->AggiungiNuovoFilo(static_cast<int16_t>(k + 1), "A");
        g->AggiungiGruppo(dentro);
        // The next pass adds inside this group, not beside it. Counting levels from 1, the two
        // rows of level n lie in n groups, which makes 1,001,000 pairs of row and enclosing group
        // in all.
        g = dentro;
    }
    for (auto _ : state) {
        RecordingPictureBox s(30000, 16000, Unit::Pixel);
        Stampa(s, "", QImage(), nota);
        benchmark::DoNotOptimize(s.Operazioni().size());
    }
}
BENCHMARK(StampaAnnidataRegistrata)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // An empty value counts as unset, and a platform chosen by the caller is kept. This has to
    // come before the application object, which reads the variable when it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
