#pragma once

// The window's note file: new, open, save, the recent files, and the reading and writing of
// files with their errors told.

#include "file_recenti.h"

#include <teliera/tipi.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class QMainWindow;
class QMenu;
class QSettings;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class BloccoFile;
class Dialoghi;
class Protezione;

/// The note's file and the actions on it, for the window `finestra` whose title and modified
/// mark it keeps.
class AzioniFile {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Every reference must outlive it.
    AzioniFile(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi, QSettings& impostazioni,
               const Protezione& proteggi);
    ~AzioniFile();

    /// The note's file; empty for a note not yet saved.
    const QString& Percorso() const { return percorso_; }
    /// The file's name, or "Senza titolo".
    QString NomeNota() const;
    /// The folder a note was last opened from or saved to, else `altrimenti`.
    QString UltimaCartella(const QString& altrimenti = QString()) const;
    /// Remembers the folder of `percorso` as the last one.
    void RicordaCartella(const QString& percorso);

    /// Adds the menu of recent files to `file`.
    void CreaMenuRecenti(QMenu* file);

    /// Whether unsaved edits may go: asks to save them, if any. False when the user keeps them.
    bool PuoPerdereModifiche();
    /// An empty note in place of this one.
    void Nuovo();
    /// Opens the note file the user picks.
    void ApriScelto();
    /// Opens `percorso`, first offering to save unsaved edits. False when nothing was opened.
    bool Apri(const QString& percorso);
    /// Saves to the note's file, asking for one when it has none. False when not saved.
    bool Salva();
    /// Saves to the file the user picks. False when not saved.
    bool SalvaConNome();
    /// Saves as XML to `percorso`, which becomes the note's file. False on failure, reported.
    bool SalvaSu(const QString& percorso);
    /// The note is the one in `percorso` (empty: in no file) and unmodified.
    void SegnaPulita(const QString& percorso);
    /// Puts the note of the copy `copia` on the control as the unsaved note of the file
    /// `originale` (empty: of none); the user's file is not touched. False when the copy does
    /// not read, reported.
    bool Ripristina(const QString& copia, const QString& originale);
    /// Puts `nota` on the control as the undo step `azione`; no file holds it yet.
    void SostituisciNota(const GruppoPtr& nota, const QString& azione);

    /// The bytes of `percorso`; nothing, reported, when it cannot be read.
    std::optional<QByteArray> LeggiFile(const QString& percorso);
    /// Writes `byte` to `percorso` whole or not at all. False on failure, reported.
    bool ScriviFile(const QString& percorso, const QByteArray& byte);

private:
    bool Carica(const QString& percorso);
    void RicaricaDalDisco();
    void NonSiLegge(const QString& percorso, const std::exception& e);
    void AggiornaTitolo();
    void AggiornaRecenti();

    QMainWindow& finestra_;
    Teliera& teliera_;
    Dialoghi& dialoghi_;
    QSettings& impostazioni_;
    const Protezione& proteggi_;
    std::unique_ptr<BloccoFile> blocco_;
    FileRecenti recenti_;
    QMenu* menuRecenti_ = nullptr;
    QString percorso_;
};

} // namespace teliera::demo
