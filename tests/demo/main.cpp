// The demo's window needs one QApplication for the whole run, on no display.

#include "senza_schermo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {
int FiglioDaUccidere(const QString& nota);
int AltraFinestra(const QString& nota);
} // namespace test

int main(int argc, char** argv) {
    test::PreparaSenzaSchermo();
    // The copies of unsaved notes go to a state folder of this run's own, not the user's.
    QTemporaryDir stato;
    if (qEnvironmentVariableIsEmpty("TELIERA_STATO_PROVA"))
        qputenv("XDG_DATA_HOME", stato.path().toUtf8());
    else
        qputenv("XDG_DATA_HOME", qgetenv("TELIERA_STATO_PROVA"));
    QApplication app(argc, argv);
    // The window the recovery test kills runs in a process of its own.
    if (const QString nota = qEnvironmentVariable("TELIERA_FIGLIO_NOTA"); !nota.isEmpty())
        return test::FiglioDaUccidere(nota);
    if (const QString nota = qEnvironmentVariable("TELIERA_FIGLIO_BLOCCO"); !nota.isEmpty())
        return test::AltraFinestra(nota);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
