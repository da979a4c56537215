// The demo opening a note to its first paint, as a user starts it, against the floors the
// technician compares it with: `teliera nodux` of the same file, and a Qt program that shows
// one QLabel. Each is a process of its own, started in turn RUNS times; the ratios are those of
// the median wall times.
//   bench_apertura_demo FILE [RUNS]       (FILE: a big note, as the 10 MB one the script makes)
// Run as `--apri FILE` or `--etichetta`, it is itself the program measured: it shows the window
// and ends as soon as the control's canvas (or the label) has painted.

#include "dialoghi.h"
#include "finestra_demo.h"
#include "processo_misurato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using teliera::bench::Mediana;

// Ends the event loop when `oggetto` has painted once.
class PrimoDisegno : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint)
            dipinto = true;
        return false;
    }
    bool dipinto = false;
};

int AspettaDisegno(QWidget& widget) {
    PrimoDisegno filtro;
    widget.installEventFilter(&filtro);
    while (!filtro.dipinto)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint event in hand is done when processEvents returns.
    return 0;
}

int Apri(int argc, char** argv, const QString& file) {
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    // Settings of its own: the user's recent files and window stay untouched.
    QSettings impostazioni(cartella.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
    teliera::demo::DialoghiQt dialoghi;
    teliera::demo::FinestraDemo finestra(impostazioni, dialoghi);
    finestra.show();
    if (!finestra.Apri(file))
        return 1;
    auto* canvas = finestra.findChild<QWidget*>(QStringLiteral("PctDraw"));
    return canvas ? AspettaDisegno(*canvas) : 1;
}

int Etichetta(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel etichetta(QStringLiteral("Teliera"));
    etichetta.show();
    return AspettaDisegno(etichetta);
}

// Wall milliseconds of one run of `programma`; negative when it fails.
double Millisecondi(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

int Misura(const QString& file, int volte) {
    const QString io = QCoreApplication::applicationFilePath();
    const struct {
        const char* nome;
        QString programma;
        QStringList argomenti;
    } misure[] = {
        {"teliera nodux FILE", QStringLiteral(TELIERA_EXE), {QStringLiteral("nodux"), file}},
        {"demo opening FILE to its first paint", io, {QStringLiteral("--apri"), file}},
        {"demo opening ordito.xml to its first paint",
         io,
         {QStringLiteral("--apri"), QStringLiteral(TELIERA_ESEMPI "/ordito.xml")}},
        {"a Qt program showing one QLabel", io, {QStringLiteral("--etichetta")}},
    };
    std::vector<std::vector<double>> tempi(std::size(misure));
    for (int k = 0; k < volte; ++k)
        for (std::size_t m = 0; m < std::size(misure); ++m) {
            const double ms = Millisecondi(misure[m].programma, misure[m].argomenti);
            if (ms < 0) {
                std::fprintf(stderr, "%s failed\n", misure[m].nome);
                return 1;
            }
            tempi[m].push_back(ms);
        }
    std::vector<double> mediane;
    for (std::size_t m = 0; m < std::size(misure); ++m) {
        mediane.push_back(Mediana(tempi[m]));
        std::printf("%s: %.1f ms (median of %d)\n", misure[m].nome, mediane.back(), volte);
    }
    std::printf("demo opening FILE / teliera nodux FILE: %.2fx (goal at most 10x)\n",
                mediane[1] / mediane[0]);
    std::printf("demo on ordito.xml / one QLabel: %.2fx (goal at most 1.5x)\n",
                mediane[2] / mediane[3]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString primo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (primo == QLatin1String("--apri") && argc == 3)
        return Apri(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (primo == QLatin1String("--etichetta"))
        return Etichetta(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fputs("usage: bench_apertura_demo FILE [RUNS]\n", stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    return Misura(primo, argc == 3 ? std::max(1, std::atoi(argv[2])) : 7);
}
