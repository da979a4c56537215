// Undo and redo on a note of 20,000 rows against a full redraw of it, an entry changed through the
// thread panel on 100,000 rows against the redraw, and what 10,000 steps hold beyond the note.
// Prints each figure as a ratio to its reference, the median of several runs.

#include "controllo_bench.h"
#include "modifica.h"

#include <teliera/control.h>
#include <teliera/model.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolBar>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace teliera;

namespace {

constexpr int Righe = 20000;

GruppoPtr Nota() {
    auto nota = Gruppo::Nuovo();
    for (int i = 0; i < Righe; ++i)
        nota->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 40), i % 2 ? "A" : "B");
    return nota;
}

template <typename F> double Millisecondi(F&& f) {
    const auto inizio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio)
        .count();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::size_t Occupati() {
    return mallinfo2().uordblks;
}

// A drag over the labels of rows da..a on the control: a group made, one step.
void Trascina(Teliera& t, int da, int a) {
    auto* canvas = t.findChild<PctDraw*>(QStringLiteral("PctDraw"));
    const VistaTeliera v = t.Vista();
    const auto mouse = [&](QEvent::Type tipo, int riga, Qt::MouseButton b, Qt::MouseButtons bs) {
        const QPointF p(30 + v.LarghezzaEtichette() / 2.0, (riga - 0.5) * v.AltezzaRiga());
        QMouseEvent e(tipo, p, p, b, bs, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    };
    mouse(QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
}

void Velocita() {
    auto ambiente = std::make_shared<Ambiente>();
    ambiente->SetDimensioniSchermo(QSize(1920, 1080));
    Teliera t(nullptr, ambiente);
    t.resize(800, 600);
    RegistroMessaggi registro;
    t.SetMessageBox(registro.Seam());
    const GruppoPtr nota = Nota();
    t.SetGruppo(nota);
    std::vector<double> disegni, annulla, ripeti, foto;
    for (int giro = 0; giro < 9; ++giro) {
        // The reference: the same note shown again, one full redraw.
        disegni.push_back(Millisecondi([&] { t.SetGruppo(nota); }));
        Trascina(t, 10001, 10100);
        if (t.PilaAnnulla()->count() != 1 || !registro.Messaggi().empty()) {
            std::puts("the drag made no step");
            return;
        }
        foto.push_back(Millisecondi([&] { benchmark::DoNotOptimize(Fotografa(nota)); }));
        annulla.push_back(Millisecondi([&] { t.Annulla(); }));
        ripeti.push_back(Millisecondi([&] { t.Ripeti(); }));
        t.Annulla();
    }
    const double d = Mediana(disegni);
    std::printf("full redraw of %d rows: %.2f ms (reference)\n", Righe, d);
    std::printf("undo of a group made among them: %.2f× the redraw (goal at most 1.2×)\n",
                Mediana(annulla) / d);
    std::printf("redo of it: %.2f× the redraw (goal at most 1.2×)\n", Mediana(ripeti) / d);
    std::printf("a picture of the whole note (no longer taken by an edit): %.2f× the redraw\n",
                Mediana(foto) / d);
}

// An entry changed through the thread panel (its undo step included) on a note of 100,000 rows,
// against a full redraw of that note, which the edit itself makes.
void ModificaDalPannello() {
    const auto controllo = ControlloBench();
    Teliera& t = *controllo;
    RegistroMessaggi registro;
    t.SetMessageBox(registro.Seam());
    t.SetLettere({"A", "B"});
    auto nota = Gruppo::Nuovo();
    for (int i = 0; i < 100000; ++i)
        nota->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 40), i % 2 ? "A" : "B");
    t.SetGruppo(nota);
    auto* canvas = t.findChild<PctDraw*>(QStringLiteral("PctDraw"));
    auto* testo = t.findChild<QLineEdit*>(QStringLiteral("TxtFilo"));
    auto* salva = t.findChild<QToolBar*>(QStringLiteral("TbEdit"))
                      ->findChild<QAction*>(QStringLiteral("SAVE"), Qt::FindDirectChildrenOnly);
    const int h = t.Vista().AltezzaRiga();
    std::vector<double> disegni, modifiche;
    for (int giro = 0; giro < 9; ++giro) {
        disegni.push_back(Millisecondi([&] { t.SetGruppo(nota); }));
        // A right click on row 5's label opens the panel on it.
        const QPointF p(34, 4.5 * h);
        QMouseEvent premi(QEvent::MouseButtonPress, p, p, Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &premi);
        QMouseEvent lascia(QEvent::MouseButtonRelease, p, p, Qt::RightButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(canvas, &lascia);
        testo->setText(giro % 2 ? QStringLiteral("13A") : QStringLiteral("14B"));
        testo->setModified(true);
        const int passi = t.PilaAnnulla()->count();
        modifiche.push_back(Millisecondi([&] { salva->trigger(); }));
        if (t.PilaAnnulla()->count() != passi + 1 || !registro.Messaggi().empty()) {
            std::puts("the panel's save made no step");
            return;
        }
    }
    const double d = Mediana(disegni);
    std::printf("full redraw of 100000 rows: %.2f ms (reference)\n", d);
    std::printf("an entry changed through the thread panel, its undo step included: %.2f× the "
                "redraw (goal at most 1.2×)\n",
                Mediana(modifiche) / d);
}

// 10,000 steps of the kinds a user makes, as the stack holds them, on a note of 20,000 rows:
// an entry changed, a thread added, one deleted, a group made and dissolved.
void Memoria() {
    std::vector<double> mb;
    for (int giro = 0; giro < 3; ++giro) {
        const GruppoPtr nota = Nota();
        const std::size_t prima = Occupati();
        {
            QUndoStack pila;
            for (int k = 0; k < 10000; ++k) {
                const Istantanea foto = Fotografa(nota);
                const int pos = 1 + (k * 7919) % (Righe - 20);
                switch (k % 4) {
                case 0:
                    std::get<FiloPtr>(nota->Item(pos))->SetNumero(static_cast<int16_t>(k % 50));
                    break;
                case 1:
                    nota->AggiungiNuovoFilo(0, {}, {}, std::nullopt, pos);
                    break;
                case 2:
                    nota->EliminaPosizione(pos);
                    break;
                default:
                    if (nota->Raccogli(static_cast<std::size_t>(pos),
                                       static_cast<std::size_t>(pos) + 5, Gruppo::Nuovo()))
                        nota->Sciogli(static_cast<std::size_t>(pos));
                    break;
                }
                // What a step of the control keeps: its changes and its name.
                struct Tieni : QUndoCommand {
                    Tieni(const QString& n, Modifica m) : QUndoCommand(n), m_(std::move(m)) {}
                    Modifica m_;
                };
                pila.push(
                    new Tieni(QStringLiteral("Modifica filo: 12A → 13A"), Modifica(foto, nota)));
            }
            const std::size_t dopo = Occupati();
            mb.push_back(double(dopo - prima) / (1024.0 * 1024.0));
        }
    }
    const double m = Mediana(mb);
    std::printf("10000 steps on %d rows hold %.1f MB beyond the note: %.2f× the 50 MB allowed\n",
                Righe, m, m / 50.0);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Velocita();
    ModificaDalPannello();
    Memoria();
}
