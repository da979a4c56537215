#include "finestra_demo.h"

#include "colori_lettere.h"
#include "dialogo_filati.h"
#include "dialogo_impostazioni.h"
#include "forme_nota.h"
#include "pannello_nota.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/property_bag.h>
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
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>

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
const QString FiltroNote = QStringLiteral("Note XML (*.xml);;Tutti i file (*)");
const QString FiltroWif = QStringLiteral("File WIF (*.wif);;Tutti i file (*)");

QString Lato(OrditoTramaEnum lato) {
    return lato == OrditoTramaEnum::Ordito ? QStringLiteral("ordito") : QStringLiteral("trama");
}

QString Testo(const std::exception& e) {
    return QString::fromStdString(e.what());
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

    auto* dock = new QDockWidget(QStringLiteral("Nota"), this);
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
    // A load redraws too; it marks the note clean afterwards.
    connect(teliera_, &Teliera::Update, this, [this] { setWindowModified(true); });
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
        connect(a, &QAction::triggered, this, fai);
        return a;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    azione(file, QStringLiteral("Nuovo"), QStringLiteral("&Nuovo"), QKeySequence::New,
           [this] { Nuovo(); });
    azione(file, QStringLiteral("Apri"), QStringLiteral("&Apri..."), QKeySequence::Open,
           [this] { ApriScelto(); });
    menuRecenti_ = file->addMenu(QStringLiteral("File &recenti"));
    menuRecenti_->setObjectName(QStringLiteral("FileRecenti"));
    file->addSeparator();
    azione(file, QStringLiteral("Salva"), QStringLiteral("&Salva"), QKeySequence::Save,
           [this] { Salva(); });
    azione(file, QStringLiteral("SalvaConNome"), QStringLiteral("Salva &con nome..."),
           QKeySequence::SaveAs, [this] { SalvaConNome(); });
    file->addSeparator();
    QMenu* importa = file->addMenu(QStringLiteral("&Importa WIF"));
    QMenu* esporta = file->addMenu(QStringLiteral("Esporta &WIF"));
    for (const OrditoTramaEnum lato : {OrditoTramaEnum::Ordito, OrditoTramaEnum::trama}) {
        const QString nome =
            lato == OrditoTramaEnum::Ordito ? QStringLiteral("Ordito") : QStringLiteral("Trama");
        azione(importa, QStringLiteral("ImportaWif") + nome, QStringLiteral("&%1...").arg(nome),
               QKeySequence(), [this, lato] { ImportaWif(lato); });
        azione(esporta, QStringLiteral("EsportaWif") + nome, QStringLiteral("&%1...").arg(nome),
               QKeySequence(), [this, lato] { EsportaWif(lato); });
    }
    file->addSeparator();
    azione(file, QStringLiteral("Stampa"), QStringLiteral("S&tampa..."), QKeySequence::Print,
           [this] { StampaNota(); });
    azione(file, QStringLiteral("Anteprima"), QStringLiteral("Ante&prima di stampa..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { AnteprimaNota(); });
    azione(file, QStringLiteral("EsportaPdf"), QStringLiteral("&Esporta PDF..."),
           QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EsportaPdfNota(); });
    file->addSeparator();
    azione(file, QStringLiteral("Esci"), QStringLiteral("E&sci"), QKeySequence::Quit,
           [this] { close(); });

    QMenu* modifica = menuBar()->addMenu(QStringLiteral("&Modifica"));
    azione(modifica, QStringLiteral("IncollaNodux"), QStringLiteral("&Incolla NODUX..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { IncollaNodux(); });
    azione(modifica, QStringLiteral("Comprimi"), QStringLiteral("&Comprimi..."), QKeySequence(),
           [this] { ComprimiNota(); });

    QMenu* strumenti = menuBar()->addMenu(QStringLiteral("&Strumenti"));
    azione(strumenti, QStringLiteral("Impostazioni"), QStringLiteral("&Impostazioni..."),
           QKeySequence::Preferences, [this] { ApriImpostazioni(); });
    CreaStrumentiColori(strumenti);
    AggiornaRecenti();
}

QString FinestraDemo::NomeNota() const {
    return percorso_.isEmpty() ? QStringLiteral("Senza titolo") : QFileInfo(percorso_).fileName();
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
                dialoghi_.Errore(this, QStringLiteral("Il file %1 non esiste più.").arg(percorso));
                recenti_.Rimuovi(percorso);
                AggiornaRecenti();
                return;
            }
            Apri(percorso);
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
    const QString percorso =
        dialoghi_.FileDaAprire(this, impostazioni_.value(ChiaveCartella).toString(), FiltroNote);
    if (!percorso.isEmpty())
        Carica(percorso);
}

void FinestraDemo::SostituisciNota(const GruppoPtr& nota) {
    teliera_->SetGruppo(nota);
    percorso_.clear();
    AggiornaTitolo();
    // Nothing on disk holds it yet.
    setWindowModified(true);
}

void FinestraDemo::IncollaNodux() {
    if (!PuoPerdereModifiche())
        return;
    const std::optional<QString> testo =
        dialoghi_.ChiediNODUX(this, QGuiApplication::clipboard()->text());
    if (!testo)
        return;
    try {
        SostituisciNota(NotaDaNODUX(*testo));
    } catch (const Errore& e) {
        dialoghi_.Errore(this, Testo(e));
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
            this,
            QStringLiteral("Sostituire la nota %1 con la forma compressa del suo sviluppo?\n%2\n"
                           "Le descrizioni dei fili e dei gruppi non si conservano.")
                .arg(NomeNota(), nodux)))
        return;
    // The note keeps its file: the edit is saved, or warned about, as any other.
    teliera_->SetGruppo(compressa);
}

void FinestraDemo::ImportaWif(OrditoTramaEnum lato) {
    if (!PuoPerdereModifiche())
        return;
    const QString percorso =
        dialoghi_.FileDaAprire(this, impostazioni_.value(ChiaveCartella).toString(), FiltroWif);
    if (percorso.isEmpty())
        return;
    const std::optional<QByteArray> byte = LeggiFile(percorso);
    if (!byte)
        return;
    NotaWIF letta;
    try {
        // The letters whose colours are kept take the entries of those colours.
        letta =
            LeggiWIF(std::string_view(byte->constData(), std::size_t(byte->size())), lato, colori_);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, QStringLiteral("Il file %1 non si può importare come %2:\n%3")
                                   .arg(percorso, Lato(lato), Testo(e)));
        return;
    }
    impostazioni_.setValue(ChiaveCartella, QFileInfo(percorso).absolutePath());
    SostituisciNota(letta.nota);
    OffriColori(letta.mappa, QFileInfo(percorso).fileName());
}

void FinestraDemo::OffriColori(const MappaColori& mappa, const QString& file) {
    MappaColori nuovi;
    for (const auto& voce : mappa)
        if (!colori_.contains(voce.first))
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
    if (!dialoghi_.Conferma(this, QStringLiteral("Tenere i colori di %1 per le lettere %2?")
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
    const QString percorso = dialoghi_.FileDaSalvare(this, proposto, FiltroWif);
    if (percorso.isEmpty())
        return;
    std::string wif;
    try {
        wif = ScriviWIF(*teliera_->Vista().GruppoNota(), lato, colori_);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, QStringLiteral("La nota %1 non si può esportare come %2: %3")
                                   .arg(NomeNota(), Lato(lato), Testo(e)));
        return;
    }
    ScriviFile(percorso, QByteArray::fromStdString(wif));
}

bool FinestraDemo::Apri(const QString& percorso) {
    return PuoPerdereModifiche() && Carica(percorso);
}

std::optional<QByteArray> FinestraDemo::LeggiFile(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        dialoghi_.Errore(
            this,
            QStringLiteral("Il file %1 non si può aprire: %2").arg(percorso, file.errorString()));
        return std::nullopt;
    }
    QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        dialoghi_.Errore(
            this,
            QStringLiteral("Il file %1 non si può leggere: %2").arg(percorso, file.errorString()));
        return std::nullopt;
    }
    return byte;
}

bool FinestraDemo::ScriviFile(const QString& percorso, const QByteArray& byte) {
    // Written beside the file and put in its place only when whole.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(byte) != byte.size() || !file.commit()) {
        dialoghi_.Errore(
            this,
            QStringLiteral("Il file %1 non si può salvare: %2").arg(percorso, file.errorString()));
        return false;
    }
    return true;
}

bool FinestraDemo::Carica(const QString& percorso) {
    const std::optional<QByteArray> letti = LeggiFile(percorso);
    if (!letti)
        return false;
    const QByteArray& byte = *letti;
    // The control takes the note as text: bytes that are not UTF-8 would reach it changed.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString testo = utf8.decode(byte);
    if (utf8.hasError()) {
        dialoghi_.Errore(
            this, QStringLiteral("Il file %1 non è una nota: il testo non è UTF-8.").arg(percorso));
        return false;
    }
    try {
        teliera_->SetXML(testo);
    } catch (const std::exception& e) {
        dialoghi_.Errore(
            this, QStringLiteral("Il file %1 non è una nota valida:\n%2").arg(percorso, Testo(e)));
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
    const QString percorso = dialoghi_.FileDaSalvare(this, proposto, FiltroNote);
    return !percorso.isEmpty() && SalvaSu(percorso);
}

bool FinestraDemo::SalvaSu(const QString& percorso) {
    const QByteArray xml = teliera_->XML().toUtf8() + '\n';
    // A file that would not open again is no save: the reader refuses, for one, groups nested
    // deeper than it can walk, which a host or many groupings can build.
    try {
        LeggiNota(std::string_view(xml.constData(), std::size_t(xml.size())));
    } catch (const std::exception& e) {
        dialoghi_.Errore(this, QStringLiteral("La nota non si può salvare in %1: non si potrebbe "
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
        dialoghi_.Errore(this, QStringLiteral("Il logo non si può leggere: %1").arg(Testo(e)));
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
        dialoghi_.Errore(
            this, QStringLiteral("La nota %1 non si può stampare: %2").arg(NomeNota(), Testo(e)));
    }
}

void FinestraDemo::EsportaPdfNota() {
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    const QFileInfo nota(percorso_.isEmpty() ? QStringLiteral("nota.xml") : percorso_);
    const QString proposto = nota.dir().filePath(nota.completeBaseName() + ".pdf");
    const QString percorso =
        dialoghi_.FileDaSalvare(this, proposto, QStringLiteral("Documenti PDF (*.pdf)"));
    if (percorso.isEmpty())
        return;
    try {
        EsportaPdf(percorso, *teliera_, *testa);
    } catch (const Errore& e) {
        dialoghi_.Errore(this, QStringLiteral("Il PDF non si può scrivere: %1").arg(Testo(e)));
    }
}

void FinestraDemo::AnteprimaNota() {
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    try {
        dialoghi_.MostraAnteprima(this, Anteprima(*teliera_, *testa));
    } catch (const Errore& e) {
        dialoghi_.Errore(this,
                         QStringLiteral("L'anteprima non si può preparare: %1").arg(Testo(e)));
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
        dialoghi_.Errore(
            this, QStringLiteral("L'aspetto scelto non si può dare alla nota: %1").arg(Testo(e)));
    }
    setWindowModified(modificata);
    SalvaAspetto();
}

void FinestraDemo::CaricaAspetto() {
    try {
        const NelGruppo gruppo(impostazioni_, GruppoControllo);
        teliera_->ReadProperties(SettingsPropertyBag(impostazioni_));
    } catch (const Errore& e) {
        dialoghi_.Errore(this, QStringLiteral("L'aspetto salvato non si può leggere da %1: %2")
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
            errore = QStringLiteral("il file non si può scrivere");
    }
    if (!errore.isEmpty())
        dialoghi_.Errore(this, QStringLiteral("L'aspetto non si può salvare in %1: %2")
                                   .arg(impostazioni_.fileName(), errore));
}

} // namespace teliera::demo
