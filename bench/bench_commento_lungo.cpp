// An edit in the demo's window on examples/ordito.xml with a comment of about 1 MB, against the
// same edit on the note without it: a thread added, undone and redone, with what the event loop
// runs after each. The comment's lines end in "\n" in one case, and also hold a non-breaking
// space in the other, which the comment box gives back as a plain space.

#include "dialoghi_senza_utente.h"
#include "finestra_demo.h"

#include <teliera/teliera.h>
#include <teliera/vista_teliera.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace teliera;

namespace {

enum Commento { nessuno, righe, righeConSpazioFisso };

QString CommentoLungo(Commento forma) {
    if (forma == nessuno)
        return {};
    const QString spazio = forma == righe ? QStringLiteral(" ") : QString(QChar(0xa0));
    QString testo;
    for (int i = 0; testo.size() < 1000000; ++i)
        testo += QStringLiteral("riga %1: ordito di 30").arg(i) + spazio +
                 QStringLiteral("Nm, da rivedere con il cliente\n");
    return testo;
}

// A click below the last row: one thread added, as the user adds it.
void AggiungiInFondo(Teliera& t) {
    auto* canvas = t.findChild<QWidget*>(QStringLiteral("PctDraw"));
    const int h = t.Vista().AltezzaRiga();
    const QPointF dove(10, t.Vista().ConteggioFili() * h + h / 2);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, dove, canvas->mapToGlobal(dove), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(canvas, &e);
    }
}

void BM_ModificaConCommento(benchmark::State& state) {
    QTemporaryDir cartella;
    QSettings impostazioni(cartella.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
    demo::DialoghiSenzaUtente dialoghi;
    demo::FinestraDemo finestra(impostazioni, dialoghi);
    finestra.show();
    if (!finestra.Apri(QStringLiteral(TELIERA_ESEMPI "/ordito.xml"))) {
        state.SkipWithError("the note does not open");
        return;
    }
    Teliera& t = finestra.Controllo();
    t.SetCommento(CommentoLungo(Commento(state.range(0))));
    AggiungiInFondo(t);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        t.Annulla();
        QCoreApplication::processEvents();
        t.Ripeti();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ModificaConCommento)
    ->ArgName("commento")
    ->Arg(nessuno)
    ->Arg(righe)
    ->Arg(righeConSpazioFisso)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery copies go to a folder of the run's own, not to the user's.
    QTemporaryDir stato;
    qputenv("XDG_DATA_HOME", stato.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
