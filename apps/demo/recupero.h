#pragma once

// Autosave and recovery: while the note has unsaved edits, a copy of it stands in the user's
// state folder, so that a crash, a kill or a power cut costs a few seconds of work at most; a
// copy left by a window that is gone is offered at the next start.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace teliera::demo {

/// A copy of a note left by a window that is gone.
struct FileRecupero {
    /// The copy, a note XML file.
    QString Copia;
    /// The note's own file; empty for a note never saved.
    QString Originale;
    /// When the copy was written.
    QDateTime Ora;
};

/// The copies of one window's note, written a few seconds after a change and at once on every
/// undo step while the note is small, and removed when the note is saved, replaced or given up.
class Recupero : public QObject {
public:
    /// What the copy is made of: whether the note has unsaved edits, the note's XML, its file.
    struct Nota {
        std::function<bool()> Modificata;
        std::function<QByteArray()> XML;
        std::function<QString()> Percorso;
    };

    /// Longest time a change waits for its copy, in milliseconds.
    static constexpr int Attesa = 3000;
    /// Past this many bytes of the last copy (before any, of the note's file) an undo step no
    /// longer writes the copy at once, only within Attesa: on the window's thread, writing a
    /// note of tens of MB at every edit would pause each one.
    static constexpr qint64 SogliaPasso = qint64(1) << 20;

    /// Copies in `cartella`, which is made when missing.
    Recupero(const QString& cartella, Nota nota);
    ~Recupero() override;

    /// The user's folder of copies: recupero/ in the application's local data folder.
    static QString CartellaPredefinita();

    /// The note changed: the copy follows within Attesa.
    void Cambiata();
    /// An undo step was taken: the copy follows at once, or within Attesa past SogliaPasso.
    void Passo();
    /// Writes the copy now, or removes it when the note has no unsaved edits. False, with the
    /// reason in Errore(), when it cannot be written.
    bool Scrivi();
    /// Removes the copy: the note is saved, replaced or given up.
    void Rimuovi();
    /// Why the last copy could not be written; empty after one that was.
    const QString& Errore() const { return errore_; }

    /// The copies left by windows that are gone, newest first.
    std::vector<FileRecupero> Orfani() const;
    /// Removes the copy `f` and what goes with it.
    void Elimina(const FileRecupero& f) const;

private:
    QString Base(const QString& id) const;

    QString cartella_;
    Nota nota_;
    QString id_;
    std::unique_ptr<QLockFile> blocco_;
    QTimer timer_;
    QString errore_;
    qint64 ultima_ = 0; // bytes of the copy standing; 0 for none
};

} // namespace teliera::demo
