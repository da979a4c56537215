#pragma once

#include "dialoghi.h"
#include "file_recenti.h"
#include "stampa_nota.h"

#include <teliera/info_nota.h>
#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QSettings;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class DialogoFilati;
class PannelloNota;
class PannelloTessuto;

/// The demo's main window: a note editor around the Teliera control, with the note's file, the
/// side panel, printing and settings. Its actions carry object names (Nuovo, Apri, Salva,
/// SalvaConNome, ImportaWifOrdito, ImportaWifTrama, EsportaWifOrdito, EsportaWifTrama, Stampa,
/// EsportaPdf, Anteprima, AnteprimaContinua, Annulla, Ripeti, Taglia, Copia, Incolla,
/// AggiungiPrimaDelGruppo, AggiungiDopoIlGruppo, IncollaNodux, Comprimi, Impostazioni,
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
    const QString& Percorso() const { return percorso_; }
    /// The control the note is edited on.
    Teliera& Controllo() const { return *teliera_; }
    /// The side panel.
    PannelloNota& Pannello() const { return *pannello_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaAzioni();
    void Proteggi(const QString& azione, const std::function<void()>& fai);
    void AggiornaTitolo();
    void AggiornaRecenti();
    void SegnaPulita(const QString& percorso);
    bool PuoPerdereModifiche();
    void Nuovo();
    void ApriScelto();
    bool Carica(const QString& percorso);
    bool SalvaConNome();
    void StampaNota();
    void EsportaPdfNota();
    void AnteprimaNota();
    void AnteprimaContinua();
    void ApriImpostazioni();
    void CaricaAspetto();
    void SalvaAspetto();
    void SostituisciNota(const GruppoPtr& nota, const QString& azione);
    void AzioniAnnulla(QMenu* modifica);
    void IncollaNodux();
    void ComprimiNota();
    void ImportaWif(OrditoTramaEnum lato);
    void OffriColori(const MappaColori& mappa, const QString& file);
    void EsportaWif(OrditoTramaEnum lato);
    std::optional<QByteArray> LeggiFile(const QString& percorso);
    bool ScriviFile(const QString& percorso, const QByteArray& byte);
    std::optional<Intestazione> ChiediIntestazione();
    QString NomeNota() const;
    void ApplicaColori();
    void CreaStrumentiColori(QMenu* strumenti);

    QSettings& impostazioni_;
    Dialoghi& dialoghi_;
    FileRecenti recenti_;
    Teliera* teliera_;
    PannelloNota* pannello_;
    QMenu* menuRecenti_ = nullptr;
    QString percorso_;
    Articolo articolo_;
    MappaColori colori_;
    PannelloTessuto* tessuto_ = nullptr;
    DialogoFilati* filati_ = nullptr;
};

} // namespace teliera::demo
