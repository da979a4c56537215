// A long open or save: the window keeps painting, a progress dialog shows past half a second,
// and a cancel reaches the work.

#include "lavoro_lungo.h"

#include <teliera/errore.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace teliera;
using namespace std::chrono_literals;

namespace {

// Finds the dialog only while it is a child of the window, at any depth; null means none exists at
// that moment.
QProgressDialog* Dialogo(QWidget& finestra) {
    return finestra.findChild<QProgressDialog*>();
}

TEST(LavoroLungo, BreveSenzaDialogo) {
    QWidget finestra;
    bool visto = false;
    // A zero timer fires only once events are processed, so this looks for the dialog from inside
    // the call below, not before it.
    QTimer::singleShot(0, &finestra, [&] { visto = Dialogo(finestra) != nullptr; });
    int fatto = 0;
    EXPECT_TRUE(demo::EseguiConAvanzamento(&finestra, "breve", demo::ByteSubito,
                                           [&](const std::atomic_bool&) { fatto = 42; }));
    EXPECT_EQ(fatto, 42);
    EXPECT_FALSE(visto);
    EXPECT_EQ(Dialogo(finestra), nullptr) << "the dialog goes with the work";
}

TEST(LavoroLungo, AnnullatoDalDialogo) {
    QWidget finestra;
    finestra.show();
    // The work below blocks until cancelled, so this timer can fire only if the call handles
    // events while the work runs on another thread.
    QString testo;
    // Past the wait the dialog is up: its button cancels, and the work sees it.
    QTimer::singleShot(900, &finestra, [&] {
        if (QProgressDialog* d = Dialogo(finestra)) {
            testo = d->labelText();
            if (auto* b = d->findChild<QPushButton*>())
                b->click();
        }
    });
    bool visto = false;
    const bool finito =
        demo::EseguiConAvanzamento(&finestra, "Apertura di nota.xml...", demo::ByteSubito,
                                   [&](const std::atomic_bool& annullato) {
                                       const auto fine = std::chrono::steady_clock::now() + 10s;
                                       // The deadline keeps a cancel that never arrives from
                                       // hanging the test: the loop then ends after 10 seconds
                                       // with visto still false.
                                       while (!annullato && std::chrono::steady_clock::now() < fine)
                                           std::this_thread::sleep_for(5ms);
                                       visto = annullato;
                                   });
    // The work returns normally here too; false reports the cancel, not a failure.
    EXPECT_FALSE(finito);
    EXPECT_TRUE(visto);
    EXPECT_EQ(testo, "Apertura di nota.xml...");
}

TEST(LavoroLungo, PiccoloSubitoSuQuestoThread) {
    QWidget finestra;
    std::thread::id dove;
    // One byte under ByteSubito the work runs directly on the caller's thread; the other tests
    // pass ByteSubito itself to take the path with a dialog.
    EXPECT_TRUE(demo::EseguiConAvanzamento(
        &finestra, "piccolo", demo::ByteSubito - 1,
        [&](const std::atomic_bool&) { dove = std::this_thread::get_id(); }));
    EXPECT_EQ(dove, std::this_thread::get_id());
}

TEST(LavoroLungo, ErroreDelLavoroRilanciato) {
    QWidget finestra;
    // The throw happens inside the work, yet the caller must catch it with its type, Errore,
    // intact.
    EXPECT_THROW(demo::EseguiConAvanzamento(&finestra, "x", demo::ByteSubito,
                                            [](const std::atomic_bool&) { throw Errore("no"); }),
                 Errore);
}

} // namespace
