#pragma once

// A command-line program run as a user runs it: its arguments, what it reads on standard input,
// and its status and both outputs.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace test {

struct EsitoComando {
    int stato = -1;
    std::string uscita, errore;
};

inline EsitoComando EseguiComando(const QString& programma, const QStringList& argomenti,
                                  const QByteArray& ingresso = {}) {
    QProcess p;
    p.start(programma, argomenti);
    p.write(ingresso);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

} // namespace test
