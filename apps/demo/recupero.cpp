#include "recupero.h"

#include <teliera/scrittura_file.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace teliera::demo {

namespace {

// Beside each copy: what it belongs to, and the lock its window holds while it runs.
const QString Dati = QStringLiteral(".json");
const QString Xml = QStringLiteral(".xml");
const QString Blocco = QStringLiteral(".lock");

void ScriviTutto(const QString& percorso, const QByteArray& byte) {
    teliera::ScriviFile(QFile::encodeName(percorso).toStdString(),
                        std::string_view(byte.constData(), std::size_t(byte.size())));
}

} // namespace

Recupero::Recupero(const QString& cartella, Nota nota)
    : cartella_(cartella), nota_(std::move(nota)),
      id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QDir().mkpath(cartella_);
    blocco_ = std::make_unique<QLockFile>(Base(id_) + Blocco);
    // Taken with the first copy, not here: a window that never edits pays no sync for it.
    blocco_->setStaleLockTime(0);
    timer_.setSingleShot(true);
    timer_.setInterval(Attesa);
    connect(&timer_, &QTimer::timeout, this, [this] { Scrivi(); });
}

Recupero::~Recupero() {
    // A window that closes has saved or given up its note: nothing is left to recover.
    Rimuovi();
    blocco_->unlock();
}

QString Recupero::CartellaPredefinita() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recupero"));
}

QString Recupero::Base(const QString& id) const {
    return QDir(cartella_).filePath(id);
}

void Recupero::Cambiata() {
    // Counted from the first change not yet copied, so that steady typing is copied too.
    if (!nota_.Modificata())
        Rimuovi();
    else if (!timer_.isActive())
        timer_.start();
}

void Recupero::Passo() {
    const qint64 misura = ultima_ ? ultima_ : QFileInfo(nota_.Percorso()).size();
    if (misura > SogliaPasso)
        Cambiata();
    else
        Scrivi();
}

bool Recupero::Scrivi() {
    timer_.stop();
    if (!nota_.Modificata()) {
        Rimuovi();
        return true;
    }
    // Held before any copy exists and while the window lives, so that no other window takes a
    // live copy for an orphan; one that cannot be taken leaves the copies working, only
    // unclaimed while this runs.
    if (!blocco_->isLocked())
        blocco_->tryLock(0);
    try {
        // The note first: the data that name it are only written for a copy that is whole.
        const QByteArray xml = nota_.XML();
        ScriviTutto(Base(id_) + Xml, xml);
        ultima_ = xml.size();
        QJsonObject dati;
        dati[QStringLiteral("originale")] = nota_.Percorso();
        dati[QStringLiteral("ora")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        ScriviTutto(Base(id_) + Dati, QJsonDocument(dati).toJson());
        errore_.clear();
        return true;
    } catch (const std::exception& e) {
        errore_ = QString::fromStdString(e.what());
        return false;
    }
}

void Recupero::Rimuovi() {
    timer_.stop();
    ultima_ = 0;
    QFile::remove(Base(id_) + Dati);
    QFile::remove(Base(id_) + Xml);
}

std::vector<FileRecupero> Recupero::Orfani() const {
    std::vector<FileRecupero> orfani;
    const QStringList dati = QDir(cartella_).entryList({QStringLiteral("*") + Dati}, QDir::Files);
    for (const QString& nome : dati) {
        const QString id = QFileInfo(nome).completeBaseName();
        if (id == id_)
            continue;
        // A window still running holds its lock; the lock of one that is gone is stale.
        QLockFile blocco(Base(id) + Blocco);
        // Held by a live window it stays held however old; only a dead owner frees it.
        blocco.setStaleLockTime(0);
        if (!blocco.tryLock(0))
            continue;
        blocco.unlock();
        QFile f(Base(id) + Dati);
        if (!f.open(QIODevice::ReadOnly) || !QFile::exists(Base(id) + Xml))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        orfani.push_back(
            {Base(id) + Xml, o.value(QStringLiteral("originale")).toString(),
             QDateTime::fromString(o.value(QStringLiteral("ora")).toString(), Qt::ISODateWithMs)});
    }
    std::sort(orfani.begin(), orfani.end(),
              [](const FileRecupero& a, const FileRecupero& b) { return a.Ora > b.Ora; });
    return orfani;
}

void Recupero::Elimina(const FileRecupero& f) const {
    const QString base = QFileInfo(f.Copia).dir().filePath(QFileInfo(f.Copia).completeBaseName());
    QFile::remove(base + Dati);
    QFile::remove(base + Xml);
    QFile::remove(base + Blocco);
}

} // namespace teliera::demo
