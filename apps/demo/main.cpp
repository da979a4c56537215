// teliera-demo [FILE]: the note editor that hosts the Teliera control.

#include "dialoghi.h"
#include "finestra_demo.h"

#include <teliera/dispositivo_file.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {

// The window as it stands on the screen, taken from the screen itself, so that the picture is
// what a user sees (under Xvfb, what the X server shows).
bool Istantanea(QWidget& finestra, const QString& percorso) {
    const QRect area = finestra.frameGeometry();
    QPixmap foto =
        finestra.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (foto.isNull())
        foto = finestra.grab();
    // Whole or not at all, as every file the demo writes.
    try {
        teliera::ScriviConDispositivo(
            QFile::encodeName(percorso).toStdString(),
            [&](QIODevice& uscita) { teliera::ScriviPNG(uscita, foto.toImage()); });
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "teliera-demo: %s\n", e.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Teliera"));
    QApplication::setApplicationName(QStringLiteral("teliera-demo"));

    QCommandLineParser opzioni;
    opzioni.setApplicationDescription(QStringLiteral("Editor di note di orditura e tessitura."));
    opzioni.addHelpOption();
    opzioni.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("la nota da aprire"),
                                  QStringLiteral("[FILE]"));
    const QCommandLineOption istantanea(
        QStringLiteral("istantanea"),
        QStringLiteral("salva la finestra in PNG non appena mostrata, poi esce"),
        QStringLiteral("PNG"));
    opzioni.addOption(istantanea);
    opzioni.process(app);
    const QStringList file = opzioni.positionalArguments();
    if (file.size() > 1) {
        std::fputs("teliera-demo: una sola nota alla volta\n", stderr);
        return 2;
    }

    QSettings impostazioni;
    teliera::demo::DialoghiQt dialoghi;
    teliera::demo::FinestraDemo finestra(impostazioni, dialoghi);
    finestra.show();
    if (!file.isEmpty())
        finestra.Apri(file.front());

    int esito = 0;
    if (opzioni.isSet(istantanea)) {
        // Time for the window to be mapped and painted before it is taken.
        QTimer::singleShot(1500, &finestra, [&] {
            if (!Istantanea(finestra, opzioni.value(istantanea)))
                esito = 1;
            app.quit();
        });
    }
    const int fine = app.exec();
    return esito ? esito : fine;
}
