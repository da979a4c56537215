#pragma once

// Windows of the demo in processes of their own, for the tests where two windows, or a window
// that is killed, meet: the child is this test program again, started with an environment
// variable that main() reads.

#include "demo_helpers.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace test {

/// Right click on the label of row 1, `voce` typed over it, Enter: one undo step.
inline void ModificaPrimaRiga(teliera::demo::FinestraDemo& w, const char* voce) {
    auto* canvas = w.Controllo().findChild<QWidget*>("PctDraw");
    auto* txt = w.Controllo().findChild<QLineEdit*>("TxtFilo");
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(34, 8));
    txt->selectAll();
    QTest::keyClicks(txt, QString::fromUtf8(voce));
    QTest::keyClick(txt, Qt::Key_Return);
}

/// The child's window, shown, with settings and dialogs of its own.
struct FinestraFiglia {
    QTemporaryDir dir;
    QSettings impostazioni{dir.filePath("impostazioni.ini"), QSettings::IniFormat};
    DialoghiProva dialoghi;
    teliera::demo::FinestraDemo w{impostazioni, dialoghi};

    FinestraFiglia() { w.show(); }
};

/// Tells the parent `parola`, on a line of its own.
inline void Annuncia(const char* parola) {
    std::puts(parola);
    std::fflush(stdout);
}

/// Starts this program again as a child with `variabile` set to `valore`, sharing this run's
/// state folder.
inline void AvviaFiglio(QProcess& figlio, const char* variabile, const QString& valore) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(variabile), valore);
    ambiente.insert("TELIERA_STATO_PROVA", qEnvironmentVariable("XDG_DATA_HOME"));
    figlio.setProcessEnvironment(ambiente);
    figlio.start(QCoreApplication::applicationFilePath(), {});
}

/// Reads the child's output into `letto` until it holds `parola`; false after 30 s without.
inline bool Attendi(QProcess& figlio, QByteArray& letto, const char* parola) {
    while (!letto.contains(parola) && figlio.waitForReadyRead(30000))
        letto += figlio.readAllStandardOutput();
    return letto.contains(parola);
}

} // namespace test
