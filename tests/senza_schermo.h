#pragma once

// The test programs run Qt on no display: the offscreen platform, and a private runtime folder
// when none is set, so that Qt does not warn about it.

#include <QDir>
#include <QFile>

namespace test {

inline void PreparaSenzaSchermo() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + "/teliera-test-runtime";
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    }
}

} // namespace test
