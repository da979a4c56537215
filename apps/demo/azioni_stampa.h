#pragma once

// The window's printing: to a printer, the page preview, the continuous preview and the PDF
// export, each headed with the article the user names.

#include "dialoghi.h"
#include "stampa_nota.h"

#include <QCoreApplication>

#include <optional>

class QMainWindow;
class QSettings;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class AzioniFile;

/// The printing actions of the window `finestra`; the article last named is kept in its
/// settings.
class AzioniStampa {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Every reference must outlive it.
    AzioniStampa(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi,
                 QSettings& impostazioni, const AzioniFile& file);

    /// Prints the note on the printer the user sets up.
    void Stampa();
    /// Writes the note's pages to a PDF file the user picks.
    void EsportaPdf();
    /// Shows the note's pages as they will print.
    void Anteprima();
    /// Shows the note's printout as one continuous page.
    void AnteprimaContinua();

private:
    std::optional<Intestazione> ChiediIntestazione();

    QMainWindow& finestra_;
    Teliera& teliera_;
    Dialoghi& dialoghi_;
    QSettings& impostazioni_;
    const AzioniFile& file_;
    Articolo articolo_;
};

} // namespace teliera::demo
