#pragma once

// The window's exchange with other forms of a note: WIF files and tartan threadcounts both ways,
// a NODUX notation pasted, and the compressed form of the note's expansion.

#include <teliera/tartan.h>
#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QMainWindow;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class AzioniFile;
class ColoriNota;
class Dialoghi;
class DialogoTartan;

/// The exchange actions of the window `finestra`.
class AzioniScambio {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Every reference must outlive it.
    AzioniScambio(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi, AzioniFile& file,
                  ColoriNota& colori)
        : finestra_(finestra), teliera_(teliera), dialoghi_(dialoghi), file_(file),
          colori_(colori) {}

    /// Replaces the note with the `lato` of the WIF file the user picks, and offers to keep the
    /// file's colours.
    void ImportaWif(OrditoTramaEnum lato);
    /// Writes the note as the `lato` of a WIF file the user picks.
    void EsportaWif(OrditoTramaEnum lato);
    /// Opens the threadcount dialog, whose Importa replaces the note with the threadcount's warp,
    /// gives its letters the codes' usual colours and weaves it in 2/2 twill with its weft.
    void ImportaThreadcount();
    /// Writes the note's expansion as a threadcount in a text file the user picks.
    void EsportaThreadcount();
    /// Replaces the note with one the user types in NODUX notation.
    void IncollaNodux();
    /// Replaces the note, once confirmed, with the compressed form of its expansion.
    void ComprimiNota();

private:
    void OffriColori(const MappaColori& mappa, const QString& file);
    void ApplicaTartan(const NotaTartan& nota);
    // Keeps `colori` for their letters and lets `lettere` be typed, and shows them.
    void TieniColori(const MappaColori& colori, const QStringList& lettere);
    QString Proposto(const QString& estensione) const;

    QMainWindow& finestra_;
    Teliera& teliera_;
    Dialoghi& dialoghi_;
    AzioniFile& file_;
    ColoriNota& colori_;
    DialogoTartan* tartan_ = nullptr;
};

} // namespace teliera::demo
