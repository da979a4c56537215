#include "finestra_demo.h"

#include "colori_lettere.h"
#include "dialogo_filati.h"
#include "dialogo_impostazioni.h"
#include "forme_nota.h"
#include "pannello_nota.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_file.h>
#include <teliera/property_bag.h>
#include <teliera/scrittura_file.h>
#include <teliera/teliera.h>
#include <teliera/xml.h>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QUndoStack>

#include <cctype>

namespace teliera::demo {

namespace {

const QString ChiaveLettere = QStringLiteral("Lettere");
const QString ChiaveColori = QStringLiteral("ColoriLettere");
const QString ChiaveCartella = QStringLiteral("UltimaCartella");
const QString ChiaveGeometria = QStringLiteral("Finestra/Geometria");
const QString ChiaveStato = QStringLiteral("Finestra/Stato");
const QString ChiaveArticolo = QStringLiteral("Stampa/Articolo");
const QString ChiaveLogo = QStringLiteral("Stampa/Logo");
const QString ChiaveRiepilogo = QStringLiteral("Stampa/Riepilogo");
// The control's saved properties, under a group of their own as a host keeps each control's.
const QString GruppoControllo = QStringLiteral("Teliera");
const char* const FiltroNote =
    QT_TRANSLATE_NOOP("teliera::demo::FinestraDemo", "Note XML (*.xml);;Tutti i file (*)");
const char* const FiltroWif =
    QT_TRANSLATE_NOOP("teliera::demo::FinestraDemo", "File WIF (*.wif);;Tutti i file (*)");

QString Lato(OrditoTramaEnum lato) {
    return lato == OrditoTramaEnum::Ordito
               ? QCoreApplication::translate("teliera::demo::FinestraDemo", "ordito")
               : QCoreApplication::translate("teliera::demo::FinestraDemo", "trama");
}

QString Testo(const std::exception& e) {
    return QString::fromStdString(e.what());
}

// Why a file could not be read or written: the error without the path it begins with, which
// the message names already.
QString Motivo(const std::exception& e, const QString& percorso) {
    const QByteArray testo(e.what());
    const QByteArray davanti = QFile::encodeName(percorso) + ": ";
    return QString::fromLocal8Bit(testo.startsWith(davanti) ? testo.mid(davanti.size()) : testo);
}

// Whether `lettera` is one character that a note can hold as a colour: not a digit, a blank,
// '(', ')', '*', '-', a control character, U+FFFE or U+FFFF.
bool PuoEssereColore(const QString& lettera) {
    const QList<uint> punti = lettera.toUcs4();
    if (punti.size() != 1)
        return false;
    const uint c = punti.front();
    return c > ' ' && !(c >= '0' && c <= '9') && c != '(' && c != ')' && c != '*' && c != '-' &&
           c != 0xFFFE && c != 0xFFFF;
}

// The settings opened at the control's group, closed again however the work ends.
class NelGruppo {
public:
    NelGruppo(QSettings& s, const QString& gruppo) : s_(s) { s_.beginGroup(gruppo); }
    ~NelGruppo() { s_.endGroup(); }
    NelGruppo(const NelGruppo&) = delete;
    NelGruppo& operator=(const NelGruppo&) = delete;

private:
    QSettings& s_;
};

} // namespace

FinestraDemo::FinestraDemo(QSettings& impostazioni, Dialoghi& dialoghi, QWidget* parent)
    : QMainWindow(parent), impostazioni_(impostazioni), dialoghi_(dialoghi), recenti_(impostazioni),
      teliera_(new Teliera(this)), pannello_(new PannelloNota(*teliera_)) {
    teliera_->setObjectName(QStringLiteral("Teliera"));
    setCentralWidget(teliera_);

    auto* dock = new QDockWidget(tr("Nota"), this);
    dock->setObjectName(QStringLiteral("PannelloNota"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(pannello_);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    // The control's own messages go through the demo's dialogs too, so tests see them all.
    teliera_->SetMessageBox(
        [this](const Messaggio& messaggio) { dialoghi_.MessaggioControllo(this, messaggio); });
    const QStringList lettere = impostazioni_.value(ChiaveLettere).toStringList();
    teliera_->SetLettere(lettere.isEmpty() ? LetterePredefinite() : lettere);
    colori_ = ColoriDaTesti(impostazioni_.value(ChiaveColori).toStringList());
    // Before the first note, so that it is drawn once, in the saved look.
    CaricaAspetto();
    ApplicaColori();

    CreaAzioni();
    // A load redraws too; it marks the note clean afterwards. Stepping back to the saved note
    // makes it clean again.
    connect(teliera_, &Teliera::Update, this, [this] { setWindowModified(true); });
    connect(teliera_->PilaAnnulla(), &QUndoStack::cleanChanged, this,
            [this](bool pulita) { setWindowModified(!pulita); });
    connect(pannello_, &PannelloNota::NotaModificata, this, [this] { setWindowModified(true); });

    teliera_->Clear();
    SegnaPulita(QString());
    articolo_ = {impostazioni_.value(ChiaveArticolo).toString(),
                 impostazioni_.value(ChiaveLogo).toString(),
                 impostazioni_.value(ChiaveRiepilogo).toBool()};
    resize(1100, 700);
    restoreGeometry(impostazioni_.value(ChiaveGeometria).toByteArray());
    restoreState(impostazioni_.value(ChiaveStato).toByteArray());
}

FinestraDemo::~FinestraDemo() = default;

void FinestraDemo::CreaAzioni() {
    const auto azione = [this](QMenu* menu, const QString& nome, const QString& testo,
                               QKeySequence tasti, auto&& fai) {
        QAction* a = menu->addAction(testo);
        a->setObjectName(nome);
        a->setShortcut(tasti);
        connect(a, &QAction::triggered, this, [this, testo, fai] { Proteggi(testo, fai); });
        return a;
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    azione(file, QStringLiteral("Nuovo"), tr("&Nuovo"), QKeySequence::New, [this] { Nuovo(); });
    azione(file, QStringLiteral("Apri"), tr("&Apri..."), QKeySequence::Open,
           [this] { ApriScelto(); });
    menuRecenti_ = file->addMenu(tr("File &recenti"));
    menuRecenti_->setObjectName(QStringLiteral("FileRecenti"));
    file->addSeparator();
    azione(file, QStringLiteral("Salva"), tr("&Salva"), QKeySequence::Save, [this] { Salva(); });
    azione(file, QStringLiteral("SalvaConNome"), tr("Salva &con nome..."), QKeySequence::SaveAs,
           [this] { SalvaConNome(); });
    file->addSeparator();
    QMenu* importa = file->addMenu(tr("&Importa WIF"));
    QMenu* esporta = file->addMenu(tr("Esporta &WIF"));
    for (const OrditoTramaEnum lato : {OrditoTramaEnum::Ordito, OrditoTramaEnum::trama}) {
        const QString nome =
            lato == OrditoTramaEnum::Ordito ? QStringLiteral("Ordito") : QStringLiteral("Trama");
        const QString testo = lato == OrditoTramaEnum::Ordito ? tr("Ordito") : tr("Trama");
        azione(importa, QStringLiteral("ImportaWif") + nome, QStringLiteral("&%1...").arg(testo),
               QKeySequence(), [this, lato] { ImportaWif(lato); });
        azione(esporta, QStringLiteral("EsportaWif") + nome, QStringLiteral("&%1...").arg(testo),
               QKeySequence(), [this, lato] { EsportaWif(lato); });
    }
    file->addSeparator();
    azione(file, QStringLiteral("Stampa"), tr("S&tampa..."), QKeySequence::Print,
           [this] { StampaNota(); });
    azione(file, QStringLiteral("Anteprima"), tr("Ante&prima di stampa..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { AnteprimaNota(); });
    azione(file, QStringLiteral("AnteprimaContinua"), tr("Anteprima &continua..."), QKeySequence(),
           [this] { AnteprimaContinua(); });
    azione(file, QStringLiteral("EsportaPdf"), tr("&Esporta PDF..."),
           QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EsportaPdfNota(); });
    file->addSeparator();
    azione(file, QStringLiteral("Esci"), tr("E&sci"), QKeySequence::Quit, [this] { close(); });

    QMenu* modifica = menuBar()->addMenu(tr("&Modifica"));
    AzioniAnnulla(modifica);
    azione(modifica, QStringLiteral("IncollaNodux"), tr("&Incolla NODUX..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { IncollaNodux(); });
    azione(modifica, QStringLiteral("Comprimi"), tr("&Comprimi..."), QKeySequence(),
           [this] { ComprimiNota(); });

    QMenu* strumenti = menuBar()->addMenu(tr("&Strumenti"));
    azione(strumenti, QStringLiteral("Impostazioni"), tr("&Impostazioni..."),
           QKeySequence::Preferences, [this] { ApriImpostazioni(); });
    CreaStrumentiColori(strumenti);
    AggiornaRecenti();
}

void FinestraDemo::Proteggi(const QString& azione, const std::function<void()>& fai) {
    // The one place where an action's failure stops: an exception that left a Qt slot would
    // end the program and lose the note on screen, which stays as it is.
    QString motivo;
    try {
        fai();
        return;
    } catch (const std::bad_alloc&) {
        motivo = tr("memoria esaurita");
    } catch (const std::exception& e) {
        motivo = Testo(e);
    }
    QString nome = azione;
    nome.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    dialoghi_.Errore(this, tr("L'azione \"%1\" non è riuscita sulla nota %2: %3")
                               .arg(nome, percorso_.isEmpty() ? NomeNota() : percorso_, motivo));
}

QString FinestraDemo::NomeNota() const {
    return percorso_.isEmpty() ? tr("Senza titolo") : QFileInfo(percorso_).fileName();
}

void FinestraDemo::AggiornaTitolo() {
    setWindowTitle(QStringLiteral("%1[*] - Teliera").arg(NomeNota()));
}

void FinestraDemo::SegnaPulita(const QString& percorso) {
    percorso_ = percorso;
    if (!percorso.isEmpty()) {
        recenti_.Aggiungi(percorso);
        impostazioni_.setValue(ChiaveCartella, QFileInfo(percorso).absolutePath());
        AggiornaRecenti();
    }
    teliera_->PilaAnnulla()->setClean();
    setWindowModified(false);
    AggiornaTitolo();
}

void FinestraDemo::AggiornaRecenti() {
    menuRecenti_->clear();
    const QStringList elenco = recenti_.Elenco();
    for (int i = 0; i < elenco.size(); ++i) {
        const QString percorso = elenco[i];
        QAction* a = menuRecenti_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(percorso)));
        a->setData(percorso);
        connect(a, &QAction::triggered, this, [this, percorso] {
            if (!QFileInfo::exists(percorso)) {
                dialoghi_.Errore(this, tr("Il file %1 non esiste più.").arg(percorso));
                recenti_.Rimuovi(percorso);
                AggiornaRecenti();
                return;
            }
            Proteggi(tr("&Apri..."), [this, percorso] { Apri(percorso); });
        });
    }
    menuRecenti_->setEnabled(!elenco.isEmpty());
}

bool FinestraDemo::PuoPerdereModifiche() {
    if (!isWindowModified())
        return true;
    switch (dialoghi_.SalvareModifiche(this, NomeNota())) {
    case Dialoghi::Risposta::Salva:
        return Salva();
    case Dialoghi::Risposta::Scarta:
        return true;
    case Dialoghi::Risposta::Annulla:
        break;
    }
    return false;
}

void FinestraDemo::Nuovo() {
    if (!PuoPerdereModifiche())
        return;
    teliera_->Clear();
    SegnaPulita(QString());
}

void FinestraDemo::ApriScelto() {
    if (!PuoPerdereModifiche())
        return;
    const QString percorso = dialoghi_.FileDaAprire(
        this, impostazioni_.value(ChiaveCartella).toString(), tr(FiltroNote));
    if (!percorso.isEmpty())
        Carica(percorso);
}

void FinestraDemo::SostituisciNota(const GruppoPtr& nota, const QString& azione) {
    teliera_->SostituisciNota(nota, azione);
    percorso_.clear();
    AggiornaTitolo();
    // Nothing on disk holds it yet.
    setWindowModified(true);
}

void FinestraDemo::IncollaNodux() {
    if (!PuoPerdereModifiche())
        return;
    QString proposto = QGuiApplication::clipboard()->text();
    std::size_t colonna = 0;
    // A notation refused comes back to the user as typed, the cursor where it stops reading.
    while (const std::optional<QString> testo = dialoghi_.ChiediNODUX(this, proposto, colonna)) {
        try {
            SostituisciNota(NotaDaNODUX(*testo), tr("Incolla NODUX"));
            return;
        } catch (const ErroreNotazione& e) {
            dialoghi_.Errore(this, Testo(e));
            proposto = *testo;
            colonna = e.Colonna();
        } catch (const Errore& e) {
            dialoghi_.Errore(this, Testo(e));
            return;
        }
    }
}

void FinestraDemo::ComprimiNota() {
    GruppoPtr compressa;
    try {
        compressa = NotaCompressa(*teliera_->Vista().GruppoNota());
    } catch (const Errore& e) {
        dialoghi_.Errore(this, Testo(e));
        return;
    }
    QString nodux = QString::fromStdString(compressa->ToNODUX());
    if (nodux.size() > 200)
        nodux = nodux.left(200) + QStringLiteral("...");
    if (!dialoghi_.Conferma(
            this, tr("Sostituire la nota %1 con la forma compressa del suo sviluppo?\n%2\n"
                     "Le descrizioni dei fili e dei gruppi non si conservano.")
                      .arg(NomeNota(), nodux)))
        return;
    // The note keeps its file: the edit is saved, or warned about, as any other.
    teliera_->SostituisciNota(compressa, tr("Comprimi"));
}

void FinestraDemo::ImportaWif(OrditoTramaEnum lato) {
    if (!PuoPerdereModifiche())
        return;
    const QString percorso =
        dialoghi_.FileDaAprire(this, impostazioni_.value(ChiaveCartella).toString(), tr(FiltroWif));
    if (percorso.isEmpty())
        return;
    const std::optional<QByteArray> byte = LeggiFile(percorso);
    if (!byte)
        return;
    // The letters whose colours are kept take the entries of those colours, and so do the
    // letters of the standard colours the settings show and an export writes: A..Z and a..z by
    // the reader itself, the other letters of the list here.
    // A letter of the list that no note can hold as a colour (a digit, say) takes no entry.
    MappaColori lettere;
    for (const auto& [lettera, colore] : colori_)
        if (PuoEssereColore(QString::fromStdString(lettera)))
            lettere.emplace(lettera, colore);
    for (const QString& l : teliera_->Vista().Lettere()) {
        const std::string lettera = l.toStdString();
        const bool ascii =
            lettera.size() == 1 && std::isalpha(static_cast<unsigned char>(lettera[0]));
        if (!ascii && PuoEssereColore(l))
            lettere.try_emplace(lettera, ColoreStandard(lettera));
    }
    NotaWIF letta;
    try {
        letta = LeggiWIF(std::string_view(byte->constData(), std::size_t(byte->size())), lato,
                         lettere, true);
    } catch (const Errore& e) {
        dialoghi_.Errore(
            this,
            tr("Il file %1 non si può importare come %2:\n%3").arg(percorso, Lato(lato), Testo(e)));
        return;
    }
    impostazioni_.setValue(ChiaveCartella, QFileInfo(percorso).absolutePath());
    SostituisciNota(letta.nota, tr("Importa WIF (%1)").arg(Lato(lato)));
    OffriColori(letta.mappa, QFileInfo(percorso).fileName());
}

void FinestraDemo::OffriColori(const MappaColori& mappa, const QString& file) {
    MappaColori nuovi;
    // A letter that came back with its standard colour needs no keeping.
    for (const auto& voce : mappa)
        if (!colori_.contains(voce.first) && !(voce.second == ColoreStandard(voce.first)))
            nuovi.insert(voce);
    if (nuovi.empty())
        return;
    QStringList elenco;
    for (const auto& [lettera, c] : nuovi)
        elenco << QStringLiteral("%1 (%2, %3, %4)")
                      .arg(QString::fromStdString(lettera))
                      .arg(c.r)
                      .arg(c.g)
                      .arg(c.b);
    if (!dialoghi_.Conferma(this, tr("Tenere i colori di %1 per le lettere %2?")
                                      .arg(file, elenco.join(QStringLiteral(", ")))))
        return;
    colori_.insert(nuovi.begin(), nuovi.end());
    impostazioni_.setValue(ChiaveColori, TestiColori(colori_));
    // A letter the file brought in can then be typed too.
    QStringList lettere = teliera_->Vista().Lettere();
    for (const auto& voce : nuovi) {
        const QString lettera = QString::fromStdString(voce.first);
        if (!lettere.contains(lettera, Qt::CaseInsensitive))
            lettere << lettera;
    }
    if (lettere != teliera_->Vista().Lettere()) {
        teliera_->SetLettere(lettere);
        impostazioni_.setValue(ChiaveLettere, lettere);
    }
    ApplicaColori();
}

void FinestraDemo::EsportaWif(OrditoTramaEnum lato) {
    const QFileInfo nota(percorso_.isEmpty() ? QStringLiteral("nota.xml") : percorso_);
    const QString cartella = percorso_.isEmpty()
                                 ? impostazioni_.value(ChiaveCartella, QDir::homePath()).toString()
                                 : nota.absolutePath();
    const QString proposto = QDir(cartella).filePath(nota.completeBaseName() + ".wif");
    const QString percorso = dialoghi_.FileDaSalvare(this, proposto, tr(FiltroWif));
    if (percorso.isEmpty())
        return;
    std::string wif;
    try {
        wif = ScriviWIF(*teliera_->Vista().GruppoNota(), lato, colori_);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("La nota %1 non si può esportare come %2: %3")
                                   .arg(NomeNota(), Lato(lato), Testo(e)));
        return;
    }
    ScriviFile(percorso, QByteArray::fromStdString(wif));
}

bool FinestraDemo::Apri(const QString& percorso) {
    return PuoPerdereModifiche() && Carica(percorso);
}

std::optional<QByteArray> FinestraDemo::LeggiFile(const QString& percorso) {
    try {
        // No note or WIF file is longer than a note's expansion may be; past that, or from a
        // file that never ends, the reading stops at once.
        return QByteArray::fromStdString(
            teliera::LeggiFile(QFile::encodeName(percorso).toStdString(), Gruppo::LimiteSviluppo));
    } catch (const std::exception& e) {
        dialoghi_.Errore(
            this, tr("Il file %1 non si può leggere: %2").arg(percorso, Motivo(e, percorso)));
        return std::nullopt;
    }
}

bool FinestraDemo::ScriviFile(const QString& percorso, const QByteArray& byte) {
    try {
        teliera::ScriviFile(QFile::encodeName(percorso).toStdString(),
                            std::string_view(byte.constData(), std::size_t(byte.size())));
        return true;
    } catch (const std::exception& e) {
        dialoghi_.Errore(
            this, tr("Il file %1 non si può salvare: %2").arg(percorso, Motivo(e, percorso)));
        return false;
    }
}

bool FinestraDemo::Carica(const QString& percorso) {
    const std::optional<QByteArray> letti = LeggiFile(percorso);
    if (!letti)
        return false;
    const QByteArray& byte = *letti;
    try {
        // Read from the file's bytes, so that their encoding is the one the file declares.
        teliera_->SetGruppo(
            LeggiNota(std::string_view(byte.constData(), std::size_t(byte.size()))));
    } catch (const std::exception& e) {
        dialoghi_.Errore(this, tr("Il file %1 non è una nota valida:\n%2").arg(percorso, Testo(e)));
        return false;
    }
    SegnaPulita(percorso);
    return true;
}

bool FinestraDemo::Salva() {
    return percorso_.isEmpty() ? SalvaConNome() : SalvaSu(percorso_);
}

bool FinestraDemo::SalvaConNome() {
    const QString proposto =
        percorso_.isEmpty() ? QDir(impostazioni_.value(ChiaveCartella, QDir::homePath()).toString())
                                  .filePath(QStringLiteral("nota.xml"))
                            : percorso_;
    const QString percorso = dialoghi_.FileDaSalvare(this, proposto, tr(FiltroNote));
    return !percorso.isEmpty() && SalvaSu(percorso);
}

bool FinestraDemo::SalvaSu(const QString& percorso) {
    const QByteArray xml = teliera_->XML().toUtf8() + '\n';
    // A file that would not open again is no save: the reader refuses, for one, groups nested
    // deeper than it can walk, which a host or many groupings can build.
    try {
        LeggiNota(std::string_view(xml.constData(), std::size_t(xml.size())));
    } catch (const std::exception& e) {
        dialoghi_.Errore(this, tr("La nota non si può salvare in %1: non si potrebbe "
                                  "riaprire.\n%2")
                                   .arg(percorso, Testo(e)));
        return false;
    }
    if (!ScriviFile(percorso, xml))
        return false;
    SegnaPulita(percorso);
    return true;
}

void FinestraDemo::closeEvent(QCloseEvent* evento) {
    if (!PuoPerdereModifiche()) {
        evento->ignore();
        return;
    }
    impostazioni_.setValue(ChiaveGeometria, saveGeometry());
    impostazioni_.setValue(ChiaveStato, saveState());
    // A look that cannot be kept is reported, but does not hold the window open.
    SalvaAspetto();
    evento->accept();
}

std::optional<Intestazione> FinestraDemo::ChiediIntestazione() {
    const std::optional<Articolo> scelto = dialoghi_.ChiediArticolo(this, articolo_);
    if (!scelto)
        return std::nullopt;
    articolo_ = *scelto;
    impostazioni_.setValue(ChiaveArticolo, articolo_.Nome);
    impostazioni_.setValue(ChiaveLogo, articolo_.Logo);
    impostazioni_.setValue(ChiaveRiepilogo, articolo_.Riepilogo);
    try {
        return Intestazione{articolo_.Nome, LeggiLogo(articolo_.Logo), articolo_.Riepilogo,
                            DatiFilati(impostazioni_)};
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("Il logo non si può leggere: %1").arg(Testo(e)));
        return std::nullopt;
    }
}

void FinestraDemo::StampaNota() {
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(NomeNota());
    if (!dialoghi_.ImpostaStampante(this, printer))
        return;
    try {
        StampaSuStampante(printer, *teliera_, *testa);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("La nota %1 non si può stampare: %2").arg(NomeNota(), Testo(e)));
    }
}

void FinestraDemo::EsportaPdfNota() {
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    const QFileInfo nota(percorso_.isEmpty() ? QStringLiteral("nota.xml") : percorso_);
    const QString proposto = nota.dir().filePath(nota.completeBaseName() + ".pdf");
    const QString percorso = dialoghi_.FileDaSalvare(this, proposto, tr("Documenti PDF (*.pdf)"));
    if (percorso.isEmpty())
        return;
    try {
        EsportaPdf(percorso, *teliera_, *testa);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("Il PDF non si può scrivere: %1").arg(Testo(e)));
    }
}

void FinestraDemo::AnteprimaNota() {
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(NomeNota());
    dialoghi_.AnteprimaPagine(this, printer, [&](QPrinter& p) {
        try {
            StampaSuStampante(p, *teliera_, *testa);
        } catch (const Errore& e) {
            dialoghi_.Errore(this, tr("L'anteprima non si può preparare: %1").arg(Testo(e)));
        }
    });
}

void FinestraDemo::AnteprimaContinua() {
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    try {
        dialoghi_.MostraAnteprima(this, Anteprima(*teliera_, *testa));
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("L'anteprima non si può preparare: %1").arg(Testo(e)));
    }
}

void FinestraDemo::ApriImpostazioni() {
    const AspettoControllo attuale{teliera_->Font(), teliera_->BackColor(), teliera_->ForeColor(),
                                   teliera_->BorderStyle(), teliera_->Appearance()};
    const std::optional<Impostazioni> scelte =
        dialoghi_.ChiediImpostazioni(this, {teliera_->Vista().Lettere(), colori_, attuale});
    if (!scelte)
        return;
    teliera_->SetLettere(scelte->Lettere);
    impostazioni_.setValue(ChiaveLettere, scelte->Lettere);
    colori_ = scelte->Colori;
    impostazioni_.setValue(ChiaveColori, TestiColori(colori_));
    ApplicaColori();
    const AspettoControllo& a = scelte->Aspetto;
    // The redraws a new look makes signal Update, but the note itself is as it was.
    const bool modificata = isWindowModified();
    try {
        // The fore colour first: it shows only from a redraw, which the others make.
        teliera_->SetForeColor(a.ForeColor);
        teliera_->SetFont(a.Font);
        teliera_->SetBackColor(a.BackColor);
        teliera_->SetBorderStyle(a.BorderStyle);
        teliera_->SetAppearance(a.Appearance);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("L'aspetto scelto non si può dare alla nota: %1").arg(Testo(e)));
    }
    setWindowModified(modificata);
    SalvaAspetto();
}

void FinestraDemo::CaricaAspetto() {
    try {
        const NelGruppo gruppo(impostazioni_, GruppoControllo);
        teliera_->ReadProperties(SettingsPropertyBag(impostazioni_));
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("L'aspetto salvato non si può leggere da %1: %2")
                                   .arg(impostazioni_.fileName(), Testo(e)));
    }
}

void FinestraDemo::SalvaAspetto() {
    QString errore;
    try {
        const NelGruppo gruppo(impostazioni_, GruppoControllo);
        SettingsPropertyBag bag(impostazioni_);
        teliera_->WriteProperties(bag);
    } catch (const Errore& e) {
        errore = Testo(e);
    }
    // Written now, so that a file that takes nothing is told of while the user is here.
    if (errore.isEmpty()) {
        impostazioni_.sync();
        if (impostazioni_.status() != QSettings::NoError)
            errore = tr("il file non si può scrivere");
    }
    if (!errore.isEmpty())
        dialoghi_.Errore(
            this,
            tr("L'aspetto non si può salvare in %1: %2").arg(impostazioni_.fileName(), errore));
}

} // namespace teliera::demo
