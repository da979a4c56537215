#pragma once

#include "dialoghi.h"
#include "file_recenti.h"
#include "recupero.h"
#include "stampa_nota.h"

#include <teliera/info_nota.h>
#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <QMainWindow>
#include <QString>

#include <memory>

class QSettings;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class AzioniFile;
class AzioniImpostazioni;
class AzioniModifica;
class AzioniRecupero;
class AzioniVai;
class AzioniScambio;
class AzioniStampa;
class ColoriNota;
class PannelloNota;
class Protezione;

/// The demo's main window: a note editor around the Teliera control, with the note's file, the
/// side panel, printing and settings. It lays out the menus and docks and wires them to the
/// pieces that do the work, one concern each. Its actions carry object names (Nuovo, Apri, Salva,
/// SalvaConNome, ImportaWifOrdito, ImportaWifTrama, EsportaWifOrdito, EsportaWifTrama, Stampa,
/// EsportaPdf, Anteprima, AnteprimaContinua, Annulla, Ripeti, Taglia, Copia, Incolla,
/// AggiungiPrimaDelGruppo, AggiungiDopoIlGruppo, VaiAlFilo, IncollaNodux, Comprimi, Impostazioni,
/// CalcoloFilati, Esci),
/// as do the control and the panel's fields, so that tests find them.
class FinestraDemo : public QMainWindow {
    Q_OBJECT

public:
    /// A window on an empty note that keeps its settings in `impostazioni` and asks through
    /// `dialoghi`; both must outlive it.
    FinestraDemo(QSettings& impostazioni, Dialoghi& dialoghi, QWidget* parent = nullptr);
    ~FinestraDemo() override;

    /// Opens the note file `percorso`, first offering to save unsaved edits. On failure the
    /// error names the file and the note on screen stays. False when nothing was opened.
    bool Apri(const QString& percorso);
    /// Saves the note to its file, asking for one when it has none. False when not saved.
    bool Salva();
    /// Saves the note as XML to `percorso`, which becomes its file. False on failure, reported.
    bool SalvaSu(const QString& percorso);

    /// The note's file; empty for a note not yet saved.
    const QString& Percorso() const;
    /// Offers the copies of unsaved notes left by windows that are gone (a crash, a kill, a
    /// power cut). True when one was put on screen.
    bool OffriRecuperi();
    /// The copy of this window's unsaved note.
    Recupero& Copie() const;
    /// The control the note is edited on.
    Teliera& Controllo() const { return *teliera_; }
    /// The side panel.
    PannelloNota& Pannello() const { return *pannello_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaAzioni();

    QSettings& impostazioni_;
    Dialoghi& dialoghi_;
    Teliera* teliera_ = nullptr;
    PannelloNota* pannello_ = nullptr;
    std::unique_ptr<Protezione> proteggi_;
    std::unique_ptr<AzioniFile> file_;
    std::unique_ptr<ColoriNota> colori_;
    std::unique_ptr<AzioniImpostazioni> aspetto_;
    std::unique_ptr<AzioniModifica> modifica_;
    std::unique_ptr<AzioniScambio> scambio_;
    std::unique_ptr<AzioniStampa> stampa_;
    std::unique_ptr<AzioniRecupero> recupero_;
    std::unique_ptr<AzioniVai> vai_;
};

} // namespace teliera::demo
