// Grouping 10,000 items of a group of 30,000 into a new group, and dissolving that group again:
// the model's bulk moves alone, then the same done on the control, by a drag over the labels and
// the group panel's "DELETE", each with its full redraw of the 30,000 rows.

#include <teliera/control.h>
#include <teliera/model.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QToolBar>

#include <benchmark/benchmark.h>

using namespace teliera;

namespace {

// Positions count from 1 and both ends belong to the range: 20,000 - 10,001 + 1 = 10,000 items.
constexpr std::size_t Totale = 30000, Da = 10001, A = 20000;

GruppoPtr Nota() {
    auto nota = Gruppo::Nuovo();
    for (std::size_t i = 0; i < Totale; ++i)
        nota->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 40), i % 2 ? "A" : "B");
    return nota;
}

void BM_Raggruppa10000Di30000(benchmark::State& state) {
    auto nota = Nota();
    for (auto _ : state) {
        auto nuovo = Gruppo::Nuovo();
        if (!nota->Raccogli(Da, A, nuovo))
            state.SkipWithError("grouping refused");
        state.PauseTiming();
        // The new group stands at Da, where its first item was, and leaves the note with 20,001
        // items. Dissolving it untimed gives the next iteration 30,000 loose items again.
        nota->Sciogli(Da);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Raggruppa10000Di30000)->Unit(benchmark::kMillisecond);

void BM_Sciogli10000Di30000(benchmark::State& state) {
    auto nota = Nota();
    for (auto _ : state) {
        state.PauseTiming();
        nota->Raccogli(Da, A, Gruppo::Nuovo());
        state.ResumeTiming();
        if (!nota->Sciogli(Da))
            state.SkipWithError("dissolution refused");
    }
}
BENCHMARK(BM_Sciogli10000Di30000)->Unit(benchmark::kMillisecond);

// A control with the note loaded, never shown, driven by events sent straight to its canvas and by
// the action of its group panel. Raggruppa and Sciogli must alternate, since Sciogli acts on the
// group the last drag made. It owns a widget, so it can only be created once the QApplication
// exists.
class Banco {
public:
    Banco() : ambiente_(std::make_shared<Ambiente>()) {
        ambiente_->SetDimensioniSchermo(QSize(1920, 1080));
        t_ = std::make_unique<Teliera>(nullptr, ambiente_);
        t_->resize(800, 600);
        t_->SetMessageBox(registro_.Seam());
        t_->SetGruppo(Nota());
        // Both are found by object name and belong to the control, so these pointers hold only as
        // long as t_ does.
        canvas_ = t_->findChild<PctDraw*>(QStringLiteral("PctDraw"));
        elimina_ = t_->findChild<QToolBar*>(QStringLiteral("TbGruppo"))
                       ->findChild<QAction*>(QStringLiteral("DELETE"));
    }

    /// Drags over the labels of rows Da to A and releases: Raggruppa and its redraw.
    void Raggruppa() {
        Mouse(QEvent::MouseButtonPress, Da, Qt::LeftButton, Qt::LeftButton);
        // A single move jumps from the first row to the last, without visiting the rows between. A
        // move event has no button of its own, only the one held down.
        Mouse(QEvent::MouseMove, A, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, A, Qt::LeftButton, Qt::NoButton);
    }

    /// "DELETE" on the group panel that grouping opened.
    void Sciogli() { elimina_->trigger(); }

    // The root has an entry in the table too, taken off here: with one group below it, 2 - 1 = 1.
    std::size_t Gruppi() const { return t_->Vista().TabellaGruppi().size() - 1; }
    bool Messaggi() const { return !registro_.Messaggi().empty(); }

private:
    void Mouse(QEvent::Type tipo, std::size_t riga, Qt::MouseButton b, Qt::MouseButtons bs) {
        const VistaTeliera v = t_->Vista();
        // The vertical middle of the row: with rows 20 high, row 10,001 gives 10,000.5 * 20 =
        // 200,010. That is far beyond the control's height of 600 because y is measured on the
        // canvas, not on its visible part.
        const QPointF p(30 + v.LarghezzaEtichette() / 2.0, (double(riga) - 0.5) * v.AltezzaRiga());
        QMouseEvent e(tipo, p, p, b, bs, Qt::NoModifier);
        QApplication::sendEvent(canvas_, &e);
    }

    std::shared_ptr<Ambiente> ambiente_;
    std::unique_ptr<Teliera> t_;
    RegistroMessaggi registro_;
    PctDraw* canvas_ = nullptr;
    QAction* elimina_ = nullptr;
};

void BM_ControlloRaggruppa10000Di30000(benchmark::State& state) {
    Banco banco;
    for (auto _ : state) {
        banco.Raggruppa();
        state.PauseTiming();
        // Each iteration starts with no group below the root, so exactly one must exist now. The
        // check runs with the clock stopped.
        if (banco.Gruppi() != 1 || banco.Messaggi())
            state.SkipWithError("the drag made no group");
        banco.Sciogli();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ControlloRaggruppa10000Di30000)->Unit(benchmark::kMillisecond);

void BM_ControlloSciogli10000Di30000(benchmark::State& state) {
    Banco banco;
    for (auto _ : state) {
        state.PauseTiming();
        // The drag comes first, untimed, because it makes the group and opens the panel whose
        // action is measured.
        banco.Raggruppa();
        state.ResumeTiming();
        banco.Sciogli();
        if (banco.Gruppi() != 0)
            state.SkipWithError("the group was not dissolved");
    }
}
BENCHMARK(BM_ControlloSciogli10000Di30000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
