// teliera-demo [--lingua it|en] [FILE]: the note editor that hosts the Teliera control.

#include "dialoghi.h"
#include "dialoghi_senza_utente.h"
#include "finestra_demo.h"
#include "lingua.h"

#include <teliera/dispositivo_file.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// The window as it stands on the screen, taken from the screen itself, so that the picture is
// what a user sees (under Xvfb, what the X server shows).
bool Istantanea(QWidget& finestra, const QString& percorso) {
    // The frame's geometry takes in the title bar and borders, which geometry() leaves out.
    const QRect area = finestra.frameGeometry();
    QPixmap foto =
        finestra.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    // Where the platform does not let the screen be grabbed the picture is null; the widget then
    // paints itself, without the window's frame.
    if (foto.isNull())
        foto = finestra.grab();
    // Whole or not at all, as every file the demo writes.
    try {
        teliera::ScriviConDispositivo(
            QFile::encodeName(percorso).toStdString(),
            [&](QIODevice& uscita) { teliera::ScriviPNG(uscita, foto.toImage()); });
        return true;
    } catch (const std::exception& e) {
        // Reported here and not passed on: this runs from a timer's slot, which an exception must
        // not leave.
        std::fprintf(stderr, "teliera-demo: %s\n", e.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    // A file past the size limit is a write that fails, reported as any other, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Teliera"));
    QApplication::setApplicationName(QStringLiteral("teliera-demo"));
    const QString richiesta = teliera::demo::LinguaRichiesta(QCoreApplication::arguments());
    const teliera::demo::Lingua lingua(teliera::demo::LingueOfferte.contains(richiesta)
                                           ? richiesta
                                           : teliera::demo::LinguaDelSistema(QLocale::system()));

    QCommandLineParser opzioni;
    opzioni.setApplicationDescription(
        QCoreApplication::translate("teliera-demo", "Editor di note di orditura e tessitura."));
    opzioni.addHelpOption();
    opzioni.addPositionalArgument(QStringLiteral("FILE"),
                                  QCoreApplication::translate("teliera-demo", "la nota da aprire"),
                                  QStringLiteral("[FILE]"));
    const QCommandLineOption istantanea(
        QStringLiteral("istantanea"),
        QCoreApplication::translate("teliera-demo",
                                    "salva la finestra in PNG non appena mostrata, poi esce"),
        QStringLiteral("PNG"));
    opzioni.addOption(istantanea);
    const QCommandLineOption sceltaLingua(
        QStringLiteral("lingua"),
        QCoreApplication::translate("teliera-demo",
                                    "la lingua dell'interfaccia, it o en (predefinita: quella "
                                    "del sistema)"),
        QStringLiteral("it|en"));
    opzioni.addOption(sceltaLingua);
    opzioni.process(app);
    if (opzioni.isSet(sceltaLingua) &&
        !teliera::demo::LingueOfferte.contains(opzioni.value(sceltaLingua))) {
        std::fputs(QCoreApplication::translate("teliera-demo",
                                               "teliera-demo: lingua sconosciuta: %1 (it o en)\n")
                       .arg(opzioni.value(sceltaLingua))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }
    const QStringList file = opzioni.positionalArguments();
    if (file.size() > 1) {
        std::fputs(
            QCoreApplication::translate("teliera-demo", "teliera-demo: una sola nota alla volta\n")
                .toLocal8Bit()
                .constData(),
            stderr);
        return 2;
    }

    QSettings impostazioni;
    // A snapshot has nobody to close a box: it reports and goes on.
    teliera::demo::DialoghiQt dialoghiQt;
    teliera::demo::DialoghiSenzaUtente senzaUtente;
    teliera::demo::Dialoghi& dialoghi = opzioni.isSet(istantanea)
                                            ? static_cast<teliera::demo::Dialoghi&>(senzaUtente)
                                            : static_cast<teliera::demo::Dialoghi&>(dialoghiQt);
    teliera::demo::FinestraDemo finestra(impostazioni, dialoghi);
    finestra.show();
    // A note left unsaved by a window that is gone comes first: the user decides.
    if (!finestra.OffriRecuperi() && !file.isEmpty())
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
