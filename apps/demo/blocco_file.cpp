#include "blocco_file.h"

#include "dialoghi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace teliera::demo {

BloccoFile::BloccoFile(QWidget& finestra, Dialoghi& dialoghi, std::function<void()> ricarica)
    : finestra_(finestra), dialoghi_(dialoghi), ricarica_(std::move(ricarica)) {
    connect(&sorvegliante_, &QFileSystemWatcher::fileChanged, this, [this] { CambiatoSulDisco(); });
}

BloccoFile::~BloccoFile() = default;

QString BloccoFile::PercorsoBlocco(const QString& percorso, bool accanto) {
    const QFileInfo info(percorso);
    if (accanto)
        return info.dir().filePath(QStringLiteral(".%1.lock").arg(info.fileName()));
    const QByteArray chiave =
        QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("blocchi/%1.lock").arg(QString::fromLatin1(chiave.toHex())));
}

BloccoFile::Stato BloccoFile::Leggi(const QString& percorso, const QByteArray* byte) {
    const QFileInfo info(percorso);
    if (!info.exists())
        return {};
    Stato s{info.size(), info.lastModified(), {}};
    QByteArray letti;
    if (!byte) {
        QFile f(percorso);
        if (f.open(QIODevice::ReadOnly))
            letti = f.readAll();
        byte = &letti;
    }
    s.Impronta = QCryptographicHash::hash(*byte, QCryptographicHash::Sha256);
    return s;
}

bool BloccoFile::Cambiato() const {
    if (percorso_.isEmpty())
        return false;
    const QFileInfo info(percorso_);
    if (info.exists() && info.size() == stato_.Dimensione && info.lastModified() == stato_.Ora)
        return false;
    // A new time alone (a copy, a touch) is no change of the note.
    return Leggi(percorso_, nullptr).Impronta != stato_.Impronta;
}

bool BloccoFile::Prendi(const QString& percorso, QString& chi, bool tieni) {
    if (blocco_ && percorso == percorso_)
        return true;
    for (const bool accanto : {true, false}) {
        const QString nome = PercorsoBlocco(percorso, accanto);
        // The state folder is ours to make; the user's folders are not.
        if (!accanto)
            QDir().mkpath(QFileInfo(nome).absolutePath());
        auto blocco = std::make_unique<QLockFile>(nome);
        // Held while the window lives, however long; only a dead owner frees it.
        blocco->setStaleLockTime(0);
        if (blocco->tryLock(0)) {
            if (tieni)
                blocco_ = std::move(blocco);
            return true;
        }
        if (blocco->error() == QLockFile::LockFailedError) {
            qint64 pid = 0;
            QString macchina, programma;
            blocco->getLockInfo(&pid, &macchina, &programma);
            chi = tr("processo %1 su %2").arg(pid).arg(macchina);
            return false;
        }
        // A folder that takes no lock: the state folder holds it instead.
    }
    // No lock anywhere: the file is written all the same, as before locks.
    return true;
}

bool BloccoFile::PuoAprire(const QString& percorso) {
    if (blocco_ && percorso == percorso_)
        return true;
    // The file on screen keeps its lock until the new one is read (Letto) or given up.
    precedente_ = {std::move(blocco_), solaLettura_};
    QString chi;
    if (Prendi(percorso, chi, true)) {
        solaLettura_ = false;
        return true;
    }
    switch (dialoghi_.FileInUso(&finestra_, percorso, chi)) {
    case Dialoghi::RispostaInUso::SolaLettura:
        solaLettura_ = true;
        return true;
    case Dialoghi::RispostaInUso::ApriComunque:
        solaLettura_ = false;
        return true;
    case Dialoghi::RispostaInUso::Annulla:
        break;
    }
    NonAperto();
    return false;
}

void BloccoFile::NonAperto() {
    blocco_ = std::move(precedente_.blocco);
    solaLettura_ = precedente_.solaLettura;
    precedente_ = {};
}

void BloccoFile::Sorveglia(const QString& percorso, const QByteArray& byte) {
    if (!sorvegliante_.files().isEmpty())
        sorvegliante_.removePaths(sorvegliante_.files());
    percorso_ = percorso;
    stato_ = Leggi(percorso, &byte);
    sorvegliante_.addPath(percorso);
}

void BloccoFile::Letto(const QString& percorso, const QByteArray& byte) {
    precedente_ = {};
    Sorveglia(percorso, byte);
}

bool BloccoFile::PuoScrivere(const QString& percorso) {
    if (percorso == percorso_ && !solaLettura_) {
        if (!Cambiato())
            return true;
        const QScopedValueRollback<bool> chiede(chiedendo_, true);
        switch (dialoghi_.FileCambiato(&finestra_, percorso, true)) {
        case Dialoghi::RispostaCambiato::SalvaComunque:
            return true;
        case Dialoghi::RispostaCambiato::Ricarica:
            ricarica_();
            return false;
        case Dialoghi::RispostaCambiato::Annulla:
            return false;
        }
        return false;
    }
    // Only asked here; taken once the file is written, so that a save that fails leaves nothing.
    QString chi;
    if (Prendi(percorso, chi, false))
        return true;
    return dialoghi_.Conferma(&finestra_, tr("Il file %1 è aperto in un'altra finestra di "
                                             "Teliera (%2). Salvarvi comunque la nota?")
                                              .arg(percorso, chi));
}

void BloccoFile::Scritto(const QString& percorso, const QByteArray& byte) {
    // Saved under its own name: the file is the window's, no longer read-only.
    solaLettura_ = false;
    if (percorso != percorso_) {
        blocco_.reset();
        QString chi;
        Prendi(percorso, chi, true);
    }
    Sorveglia(percorso, byte);
}

void BloccoFile::Lascia() {
    if (!sorvegliante_.files().isEmpty())
        sorvegliante_.removePaths(sorvegliante_.files());
    percorso_.clear();
    stato_ = {};
    blocco_.reset();
    solaLettura_ = false;
}

void BloccoFile::CambiatoSulDisco() {
    // A file replaced by a rename leaves the watch: it is watched again under its name.
    if (!percorso_.isEmpty() && !sorvegliante_.files().contains(percorso_) &&
        QFileInfo::exists(percorso_))
        sorvegliante_.addPath(percorso_);
    if (chiedendo_ || !Cambiato())
        return;
    const QScopedValueRollback<bool> chiede(chiedendo_, true);
    if (dialoghi_.FileCambiato(&finestra_, percorso_, false) ==
        Dialoghi::RispostaCambiato::Ricarica)
        ricarica_();
}

} // namespace teliera::demo
