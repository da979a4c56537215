/*
 * Sets the environment and the message handler first and builds the application last, because Qt
 * reads the platform name while constructing it.
 */
#include "senza_schermo.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace teliera::app {

std::unique_ptr<QGuiApplication> ApplicazioneSenzaSchermo(bool widget) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The folder Qt would fall back to, made private so that it does not warn about it.
        const QString dir =
            QDir::tempPath() + "/runtime-" + qEnvironmentVariable("USER", "teliera");
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    }
    // Installed for the whole process, so warnings raised later, while drawing, are dropped as
    // well.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt keeps references to argc and argv as long as the application lives, so they must outlast
    // this call.
    static int argc = 1;
    static char nome[] = "teliera";
    static char* argv[] = {nome, nullptr};
    if (widget)
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace teliera::app
