/*
 * Keeps the recent paths under one settings key and reads them again at each call, so no second
 * copy can drift from the settings.
 */
#include "file_recenti.h"

#include <QFileInfo>
#include <QSettings>

namespace teliera::demo {

namespace {

const QString Chiave = QStringLiteral("FileRecenti");

// Adding and removing both compare absolute paths, so a relative path matches the entry stored for
// it.
QString Assoluto(const QString& percorso) {
    return QFileInfo(percorso).absoluteFilePath();
}

} // namespace

QStringList FileRecenti::Elenco() const {
    return impostazioni_.value(Chiave).toStringList();
}

void FileRecenti::Aggiungi(const QString& percorso) {
    QStringList elenco = Elenco();
    const QString assoluto = Assoluto(percorso);
    // Removing first makes a repeat a move: with A, B, C stored, adding C gives C, A, B.
    elenco.removeAll(assoluto);
    elenco.prepend(assoluto);
    while (elenco.size() > Massimo)
        elenco.removeLast();
    Scrivi(elenco);
}

void FileRecenti::Rimuovi(const QString& percorso) {
    QStringList elenco = Elenco();
    elenco.removeAll(Assoluto(percorso));
    Scrivi(elenco);
}

void FileRecenti::Scrivi(const QStringList& elenco) {
    // The same list again writes nothing: reopening the last note syncs no settings file.
    if (elenco != Elenco())
        impostazioni_.setValue(Chiave, elenco);
}

} // namespace teliera::demo
