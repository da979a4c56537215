#pragma once

// Every question the demo asks its user and every message it shows goes through one object, so
// that the end-to-end tests answer them without a modal window.

#include "recupero.h"

#include <teliera/message_box.h>
#include <teliera/wif.h>

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace teliera::demo {

/// What a printout is headed with: the article's name and, optionally, a logo image file.
struct Articolo {
    /// The article's name, printed after "Scheda articolo " (after its code, when it has one).
    QString Nome;
    /// Path of the logo image; empty for none.
    QString Logo;
    /// Whether the rows are followed by the note's summary.
    bool Riepilogo = false;
    /// The article's code; empty for none.
    QString Codice{};
};

/// The control's appearance as the settings dialog sets it; the members start at the control's
/// defaults.
struct AspettoControllo {
    /// The font of the diagram and panels; the application's font by default.
    QFont Font;
    /// The background colour number (0x00BBGGRR), white by default.
    quint32 BackColor = 0xFFFFFF;
    /// The colour number of labels and brackets, black by default.
    quint32 ForeColor = 0;
    /// 0 no border, 1 a single line.
    qint16 BorderStyle = 1;
    /// 0 flat, 1 three-dimensional.
    qint16 Appearance = 1;

    bool operator==(const AspettoControllo&) const = default;
};

/// What the settings dialog sets.
struct Impostazioni {
    /// The colour letters given to the control with SetLettere.
    QStringList Lettere;
    /// The colours chosen for letters, written into WIF files; a letter without one has its
    /// standard colour (ColoreStandard).
    MappaColori Colori;
    /// The control's appearance, kept through the control's property bag.
    AspettoControllo Aspetto;
};

/// What the user does with one of the copies of notes left by windows that are gone.
struct SceltaRecupero {
    enum class Azione {
        /// The copy becomes the note on screen, with its file and unsaved; the copy goes.
        Ripristina,
        /// The note's own file is opened; the copy stays for later.
        ApriOriginale,
        /// The copy is thrown away.
        Elimina
    };
    /// Which copy, an index into the list offered.
    std::size_t Indice = 0;
    Azione Scelta = Azione::Ripristina;
};

/// A place in a note to go to: a row of the diagram, or an end number of the expansion.
struct Posizione {
    /// True: `Numero` is an end number; false: a row.
    bool Filo = false;
    /// 1-based.
    quint64 Numero = 1;
};

/// The demo's dialogs and message boxes.
class Dialoghi {
public:
    /// The answer to the question about unsaved edits.
    enum class Risposta { Salva, Scarta, Annulla };
    /// The answer when the file to open is held by another window.
    enum class RispostaInUso { SolaLettura, ApriComunque, Annulla };
    /// The answer when the file changed on disk since the window read or wrote it.
    enum class RispostaCambiato { Ricarica, SalvaComunque, Annulla };

    virtual ~Dialoghi() = default;

    /// The file to open from `cartella`, with a file-dialog `filtro`; empty when the user
    /// cancels.
    virtual QString FileDaAprire(QWidget* parent, const QString& cartella,
                                 const QString& filtro) = 0;
    /// The file to save to, proposing `proposto`, with a file-dialog `filtro`; empty on cancel.
    virtual QString FileDaSalvare(QWidget* parent, const QString& proposto,
                                  const QString& filtro) = 0;
    /// Shows an error message.
    virtual void Errore(QWidget* parent, const QString& testo) = 0;
    /// Shows a message of the control (a refused entry or range), as the control would.
    virtual void MessaggioControllo(QWidget* parent, const Messaggio& messaggio) = 0;
    /// Asks whether the edits of the note called `nome` are to be saved before they are lost.
    virtual Risposta SalvareModifiche(QWidget* parent, const QString& nome) = 0;
    /// Says that `percorso` is held by another window (`chi`: which process, where) and asks
    /// whether to open it read-only, open it anyway or not at all.
    virtual RispostaInUso FileInUso(QWidget* parent, const QString& percorso,
                                    const QString& chi) = 0;
    /// Says that `percorso` changed on disk and asks whether to read it again. `salvando`: asked
    /// before a save, which may also go ahead (SalvaComunque); otherwise Annulla keeps the note
    /// on screen as it is.
    virtual RispostaCambiato FileCambiato(QWidget* parent, const QString& percorso,
                                          bool salvando) = 0;
    /// Asks the question `testo`, to be answered yes or no; true for yes.
    virtual bool Conferma(QWidget* parent, const QString& testo) = 0;
    /// Asks for a note in NODUX notation, starting from `proposto` with the cursor at 1-based
    /// `colonna` (0: the text selected, as for a first proposal); none on cancel.
    virtual std::optional<QString> ChiediNODUX(QWidget* parent, const QString& proposto,
                                               std::size_t colonna) = 0;
    /// Asks where to go in a note of `righe` rows and `fili` threads; none on cancel.
    virtual std::optional<Posizione> ChiediPosizione(QWidget* parent, qint32 righe,
                                                     quint64 fili) = 0;
    /// Asks for the article header of a printout, starting from `proposto`; none on cancel.
    virtual std::optional<Articolo> ChiediArticolo(QWidget* parent, const Articolo& proposto) = 0;
    /// Lets the user choose and set up the printer; false on cancel.
    virtual bool ImpostaStampante(QWidget* parent, QPrinter& printer) = 0;
    /// Asks for the settings, starting from `attuali`; none on cancel.
    virtual std::optional<Impostazioni> ChiediImpostazioni(QWidget* parent,
                                                           const Impostazioni& attuali) = 0;
    /// Offers the copies `copie` (newest first), each with its time and its note's file; none
    /// when the user leaves them for later.
    virtual std::optional<SceltaRecupero>
    ScegliRecupero(QWidget* parent, const std::vector<FileRecupero>& copie) = 0;
    /// Shows the preview of a printout.
    virtual void MostraAnteprima(QWidget* parent, const QImage& anteprima) = 0;
    /// Shows a printout page by page as `printer` would print it: `stampa` prints it on the
    /// printer it is given, again after each change of the page setup.
    virtual void AnteprimaPagine(QWidget* parent, QPrinter& printer,
                                 const std::function<void(QPrinter&)>& stampa) = 0;

protected:
    Dialoghi() = default;
    Dialoghi(const Dialoghi&) = default;
    Dialoghi& operator=(const Dialoghi&) = default;
};

/// The real dialogs: Qt's file, print and message dialogs and the demo's own.
class DialoghiQt final : public Dialoghi {
public:
    QString FileDaAprire(QWidget* parent, const QString& cartella, const QString& filtro) override;
    QString FileDaSalvare(QWidget* parent, const QString& proposto, const QString& filtro) override;
    void Errore(QWidget* parent, const QString& testo) override;
    void MessaggioControllo(QWidget* parent, const Messaggio& messaggio) override;
    Risposta SalvareModifiche(QWidget* parent, const QString& nome) override;
    bool Conferma(QWidget* parent, const QString& testo) override;
    RispostaInUso FileInUso(QWidget* parent, const QString& percorso, const QString& chi) override;
    RispostaCambiato FileCambiato(QWidget* parent, const QString& percorso, bool salvando) override;
    std::optional<QString> ChiediNODUX(QWidget* parent, const QString& proposto,
                                       std::size_t colonna) override;
    std::optional<Posizione> ChiediPosizione(QWidget* parent, qint32 righe, quint64 fili) override;
    std::optional<Articolo> ChiediArticolo(QWidget* parent, const Articolo& proposto) override;
    bool ImpostaStampante(QWidget* parent, QPrinter& printer) override;
    std::optional<Impostazioni> ChiediImpostazioni(QWidget* parent,
                                                   const Impostazioni& attuali) override;
    std::optional<SceltaRecupero> ScegliRecupero(QWidget* parent,
                                                 const std::vector<FileRecupero>& copie) override;
    void MostraAnteprima(QWidget* parent, const QImage& anteprima) override;
    void AnteprimaPagine(QWidget* parent, QPrinter& printer,
                         const std::function<void(QPrinter&)>& stampa) override;
};

} // namespace teliera::demo
