/*
 * Builds the main window around one Teliera control and gives each concern to an object the window
 * owns. The constructor makes the control and the panel first, then the file actions, then the
 * pieces that take references to them, and only then the menus that call them. Menu entries made
 * here run through proteggi_, while the public methods forward straight to file_ or recupero_.
 * Redraws, panel edits and the undo stack drive the window's modified mark, and closing asks file_
 * before anything is stored.
 */
#include "finestra_demo.h"

#include "azioni_file.h"
#include "azioni_impostazioni.h"
#include "azioni_modifica.h"
#include "azioni_recupero.h"
#include "azioni_scambio.h"
#include "azioni_stampa.h"
#include "azioni_vai.h"
#include "colori_nota.h"
#include "dialoghi.h"
#include "icone_differite.h"
#include "pannello_nota.h"
#include "protezione.h"

#include <teliera/teliera.h>

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QUndoStack>

namespace teliera::demo {

namespace {

const QString ChiaveGeometria = QStringLiteral("Finestra/Geometria");
const QString ChiaveStato = QStringLiteral("Finestra/Stato");

} // namespace

FinestraDemo::FinestraDemo(QSettings& impostazioni, Dialoghi& dialoghi, QWidget* parent)
    : QMainWindow(parent), impostazioni_(impostazioni), dialoghi_(dialoghi) {
    // Before the control's toolbars ask for their icons.
    DifferisciIconeBarre();
    teliera_ = new Teliera(this);
    pannello_ = new PannelloNota(*teliera_);
    teliera_->setObjectName(QStringLiteral("Teliera"));
    setCentralWidget(teliera_);

    auto* dock = new QDockWidget(tr("Nota"), this);
    // The object name is the key by which saveState and restoreState recognise the dock; a changed
    // name loses its saved place.
    dock->setObjectName(QStringLiteral("PannelloNota"));
    // Without the closable feature the dock has no close button, so the panel can be moved or
    // floated but not dismissed from its title bar.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(pannello_);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    // The control's own messages go through the demo's dialogs too, so tests see them all.
    teliera_->SetMessageBox(
        [this](const Messaggio& messaggio) { dialoghi_.MessaggioControllo(this, messaggio); });
    // The function reads file_, which is still null here and is made by the next statement. It
    // must not be called before then, so Protezione has to be built without asking for the name.
    proteggi_ = std::make_unique<Protezione>(*this, dialoghi_, [this] {
        return file_->Percorso().isEmpty() ? file_->NomeNota() : file_->Percorso();
    });
    // This comes before scambio_ and stampa_, which are handed *file_, and after proteggi_, which
    // it takes itself. In the same way colori_ must exist before aspetto_ and scambio_.
    file_ = std::make_unique<AzioniFile>(*this, *teliera_, dialoghi_, impostazioni_, *proteggi_);
    colori_ = std::make_unique<ColoriNota>(*this, *teliera_, *pannello_, dialoghi_, impostazioni_);
    aspetto_ =
        std::make_unique<AzioniImpostazioni>(*this, *teliera_, dialoghi_, impostazioni_, *colori_);
    modifica_ = std::make_unique<AzioniModifica>(*this, *teliera_);
    scambio_ = std::make_unique<AzioniScambio>(*this, *teliera_, dialoghi_, *file_, *colori_);
    stampa_ = std::make_unique<AzioniStampa>(*this, *teliera_, dialoghi_, impostazioni_, *file_);
    vai_ = std::make_unique<AzioniVai>(*this, *teliera_, dialoghi_);
    // Before the first note, so that it is drawn once, in the saved look.
    aspetto_->CaricaAspetto();
    colori_->Applica();

    // CreaAzioni takes plain pointers out of the owners above, so the pieces it wires must already
    // exist.
    CreaAzioni();
    // A load redraws too; it marks the note clean afterwards. Stepping back to the saved note
    // makes it clean again.
    connect(teliera_, &Teliera::Update, this, [this] { setWindowModified(true); });
    connect(teliera_->PilaAnnulla(), &QUndoStack::cleanChanged, this,
            [this](bool pulita) { setWindowModified(!pulita); });
    connect(pannello_, &PannelloNota::NotaModificata, this, [this] { setWindowModified(true); });

    // The control starts on an empty note, drawn last by Applica: no Clear, which would draw it
    // once more.
    file_->SegnaPulita(QString());
    recupero_ = std::make_unique<AzioniRecupero>(*this, *teliera_, dialoghi_, *file_,
                                                 Recupero::CartellaPredefinita());
    // This is the size of a first run: with no saved geometry the array is empty, restoreGeometry
    // fails and 1100 by 700 stays.
    resize(1100, 700);
    restoreGeometry(impostazioni_.value(ChiaveGeometria).toByteArray());
    // Restoring the state comes last because it only arranges docks and toolbars that are already
    // in the window.
    restoreState(impostazioni_.value(ChiaveStato).toByteArray());
}

// Defined here because unique_ptr needs the complete types to delete them. The members go before
// the base class deletes its child widgets, so the pieces are gone while the control they refer to
// still exists.
FinestraDemo::~FinestraDemo() = default;

void FinestraDemo::CreaAzioni() {
    // Makes one menu entry whose trigger runs `fai` through proteggi_, together with the entry's
    // text. The function is copied into the connection, so it must capture nothing local to
    // CreaAzioni by reference. An empty key sequence leaves the entry without a shortcut.
    const auto azione = [this](QMenu* menu, const QString& nome, const QString& testo,
                               QKeySequence tasti, auto&& fai) {
        QAction* a = menu->addAction(testo);
        a->setObjectName(nome);
        a->setShortcut(tasti);
        connect(a, &QAction::triggered, this, [this, testo, fai] { (*proteggi_)(testo, fai); });
        return a;
    };
    AzioniFile* f = file_.get();
    AzioniScambio* scambio = scambio_.get();
    AzioniStampa* stampa = stampa_.get();

    QMenu* file = menuBar()->addMenu(tr("&File"));
    azione(file, QStringLiteral("Nuovo"), tr("&Nuovo"), QKeySequence::New, [f] { f->Nuovo(); });
    azione(file, QStringLiteral("Apri"), tr("&Apri..."), QKeySequence::Open,
           [f] { f->ApriScelto(); });
    // AzioniFile fills its own submenu; the place of the call puts it right below Apri.
    file_->CreaMenuRecenti(file);
    file->addSeparator();
    azione(file, QStringLiteral("Salva"), tr("&Salva"), QKeySequence::Save, [f] { f->Salva(); });
    azione(file, QStringLiteral("SalvaConNome"), tr("Salva &con nome..."), QKeySequence::SaveAs,
           [f] { f->SalvaConNome(); });
    file->addSeparator();
    QMenu* importa = file->addMenu(tr("&Importa WIF"));
    QMenu* esporta = file->addMenu(tr("Esporta &WIF"));
    for (const OrditoTramaEnum lato : {OrditoTramaEnum::Ordito, OrditoTramaEnum::trama}) {
        // The object name stays untranslated while the label goes through tr, so the weft gives
        // ImportaWifTrama and EsportaWifTrama in any language. The side is captured by value
        // because the loop variable is gone when the entry is triggered.
        const QString nome =
            lato == OrditoTramaEnum::Ordito ? QStringLiteral("Ordito") : QStringLiteral("Trama");
        const QString testo = lato == OrditoTramaEnum::Ordito ? tr("Ordito") : tr("Trama");
        azione(importa, QStringLiteral("ImportaWif") + nome, QStringLiteral("&%1...").arg(testo),
               QKeySequence(), [scambio, lato] { scambio->ImportaWif(lato); });
        azione(esporta, QStringLiteral("EsportaWif") + nome, QStringLiteral("&%1...").arg(testo),
               QKeySequence(), [scambio, lato] { scambio->EsportaWif(lato); });
    }
    azione(file, QStringLiteral("ImportaThreadcount"), tr("Importa &threadcount..."),
           QKeySequence(), [scambio] { scambio->ImportaThreadcount(); });
    azione(file, QStringLiteral("EsportaThreadcount"), tr("Esporta t&hreadcount..."),
           QKeySequence(), [scambio] { scambio->EsportaThreadcount(); });
    file->addSeparator();
    azione(file, QStringLiteral("Stampa"), tr("S&tampa..."), QKeySequence::Print,
           [stampa] { stampa->Stampa(); });
    azione(file, QStringLiteral("Anteprima"), tr("Ante&prima di stampa..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [stampa] { stampa->Anteprima(); });
    azione(file, QStringLiteral("AnteprimaContinua"), tr("Anteprima &continua..."), QKeySequence(),
           [stampa] { stampa->AnteprimaContinua(); });
    azione(file, QStringLiteral("EsportaPdf"), tr("&Esporta PDF..."),
           QKeySequence(Qt::CTRL | Qt::Key_E), [stampa] { stampa->EsportaPdf(); });
    file->addSeparator();
    // Leaving through close() reaches closeEvent, so this entry asks about unsaved edits just as
    // the window's own close button does.
    azione(file, QStringLiteral("Esci"), tr("E&sci"), QKeySequence::Quit, [this] { close(); });

    QMenu* modifica = menuBar()->addMenu(tr("&Modifica"));
    // Both pieces append their own entries to the menu, so the order of these calls is the order
    // the user sees.
    modifica_->Crea(modifica);
    vai_->Crea(modifica);
    azione(modifica, QStringLiteral("IncollaNodux"), tr("&Incolla NODUX..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [scambio] { scambio->IncollaNodux(); });
    azione(modifica, QStringLiteral("Comprimi"), tr("&Comprimi..."), QKeySequence(),
           [scambio] { scambio->ComprimiNota(); });

    QMenu* strumenti = menuBar()->addMenu(tr("&Strumenti"));
    AzioniImpostazioni* aspetto = aspetto_.get();
    azione(strumenti, QStringLiteral("Impostazioni"), tr("&Impostazioni..."),
           QKeySequence::Preferences, [aspetto] { aspetto->Apri(); });
    colori_->CreaStrumenti(strumenti);
}

bool FinestraDemo::Apri(const QString& percorso) {
    return file_->Apri(percorso);
}

bool FinestraDemo::Salva() {
    return file_->Salva();
}

bool FinestraDemo::SalvaSu(const QString& percorso) {
    return file_->SalvaSu(percorso);
}

const QString& FinestraDemo::Percorso() const {
    return file_->Percorso();
}

bool FinestraDemo::OffriRecuperi() {
    return recupero_->Offri();
}

Recupero& FinestraDemo::Copie() const {
    return recupero_->Copie();
}

void FinestraDemo::closeEvent(QCloseEvent* evento) {
    // A refusal ends here with the event ignored: the window stays open and neither its geometry
    // nor its look is saved.
    if (!file_->PuoPerdereModifiche()) {
        evento->ignore();
        return;
    }
    // The geometry and state go under the same keys the constructor reads, so the next window
    // opens where this one closed.
    impostazioni_.setValue(ChiaveGeometria, saveGeometry());
    impostazioni_.setValue(ChiaveStato, saveState());
    // A look that cannot be kept is reported, but does not hold the window open.
    aspetto_->SalvaAspetto();
    evento->accept();
}

} // namespace teliera::demo
