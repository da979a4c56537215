#include "azioni_scambio.h"

#include "azioni_file.h"
#include "colori_nota.h"
#include "dialoghi.h"
#include "dialogo_tartan.h"
#include "forme_nota.h"
#include "lavoro_lungo.h"
#include "pannello_tessuto.h"
#include "protezione.h"

#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/testo.h>
#include <teliera/testo_errore.h>

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>

#include <cctype>

namespace teliera::demo {

namespace {

const char* const FiltroWif =
    QT_TRANSLATE_NOOP("teliera::demo::FinestraDemo", "File WIF (*.wif);;Tutti i file (*)");
const char* const FiltroThreadcount =
    QT_TRANSLATE_NOOP("teliera::demo::FinestraDemo", "Threadcount (*.txt);;Tutti i file (*)");

QString Lato(OrditoTramaEnum lato) {
    return lato == OrditoTramaEnum::Ordito
               ? QCoreApplication::translate("teliera::demo::FinestraDemo", "ordito")
               : QCoreApplication::translate("teliera::demo::FinestraDemo", "trama");
}

} // namespace

void AzioniScambio::IncollaNodux() {
    if (!file_.PuoPerdereModifiche())
        return;
    QString proposto = QGuiApplication::clipboard()->text();
    std::size_t colonna = 0;
    // A notation refused comes back to the user as typed, the cursor where it stops reading.
    while (const std::optional<QString> testo =
               dialoghi_.ChiediNODUX(&finestra_, proposto, colonna)) {
        try {
            file_.SostituisciNota(NotaDaNODUX(*testo, teliera_.Vista().Lettere()),
                                  tr("Incolla NODUX"));
            return;
        } catch (const ErroreNotazione& e) {
            dialoghi_.Errore(&finestra_, Testo(e));
            proposto = *testo;
            colonna = e.Colonna();
        } catch (const Errore& e) {
            dialoghi_.Errore(&finestra_, Testo(e));
            return;
        }
    }
}

void AzioniScambio::ComprimiNota() {
    GruppoPtr compressa;
    try {
        compressa = NotaCompressa(*teliera_.Vista().GruppoNota());
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, Testo(e));
        return;
    }
    QString nodux = QString::fromStdString(compressa->ToNODUX());
    if (nodux.size() > 200)
        nodux = nodux.left(200) + QStringLiteral("...");
    if (!dialoghi_.Conferma(
            &finestra_, tr("Sostituire la nota %1 con la forma compressa del suo sviluppo?\n%2\n"
                           "Le descrizioni dei fili e dei gruppi non si conservano.")
                            .arg(file_.NomeNota(), nodux)))
        return;
    // The note keeps its file: the edit is saved, or warned about, as any other.
    teliera_.SostituisciNota(compressa, tr("Comprimi"));
}

void AzioniScambio::ImportaWif(OrditoTramaEnum lato) {
    if (!file_.PuoPerdereModifiche())
        return;
    const QString percorso =
        dialoghi_.FileDaAprire(&finestra_, file_.UltimaCartella(), tr(FiltroWif));
    if (percorso.isEmpty())
        return;
    const std::optional<QByteArray> byte = file_.LeggiFile(percorso);
    if (!byte)
        return;
    // The letters whose colours are kept take the entries of those colours, and so do the
    // letters of the standard colours the settings show and an export writes: A..Z and a..z by
    // the reader itself, the other letters of the list here.
    // A letter of the list that no note can hold as a colour (a digit, say) takes no entry.
    MappaColori lettere;
    for (const auto& [lettera, colore] : colori_.Colori())
        if (UnColore(lettera))
            lettere.emplace(lettera, colore);
    for (const QString& l : teliera_.Vista().Lettere()) {
        const std::string lettera = l.toStdString();
        const bool ascii =
            lettera.size() == 1 && std::isalpha(static_cast<unsigned char>(lettera[0]));
        if (!ascii && UnColore(lettera))
            lettere.try_emplace(lettera, ColoreStandard(lettera));
    }
    NotaWIF letta;
    try {
        letta = LeggiWIF(std::string_view(byte->constData(), std::size_t(byte->size())), lato,
                         lettere, true);
    } catch (const Errore& e) {
        dialoghi_.Errore(
            &finestra_,
            tr("Il file %1 non si può importare come %2:\n%3").arg(percorso, Lato(lato), Testo(e)));
        return;
    }
    file_.RicordaCartella(percorso);
    file_.SostituisciNota(letta.nota, tr("Importa WIF (%1)").arg(Lato(lato)));
    const QString nome = QFileInfo(percorso).fileName();
    // Whether the groups are the note's own or found again by Comprimi.
    if (letta.forma == FormaWIF::teliera)
        finestra_.statusBar()->showMessage(
            tr("%1: nota ripresa con i suoi gruppi dalla sezione [TELIERA]").arg(nome));
    else if (letta.forma == FormaWIF::scartata)
        finestra_.statusBar()->showMessage(
            tr("%1: sezione [TELIERA] non usata (%2), ordine dei colori compresso con Comprimi")
                .arg(nome, TestoErrore(QString::fromStdString(letta.motivo))));
    else
        finestra_.statusBar()->showMessage(
            tr("%1: ordine dei colori compresso con Comprimi").arg(nome));
    OffriColori(letta.mappa, nome);
}

void AzioniScambio::OffriColori(const MappaColori& mappa, const QString& file) {
    MappaColori nuovi;
    // A letter that came back with its standard colour needs no keeping.
    for (const auto& voce : mappa)
        if (!colori_.Colori().contains(voce.first) && !(voce.second == ColoreStandard(voce.first)))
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
    if (!dialoghi_.Conferma(&finestra_, tr("Tenere i colori di %1 per le lettere %2?")
                                            .arg(file, elenco.join(QStringLiteral(", ")))))
        return;
    QStringList lettere;
    for (const auto& voce : nuovi)
        lettere << QString::fromStdString(voce.first);
    TieniColori(nuovi, lettere);
}

void AzioniScambio::TieniColori(const MappaColori& colori, const QStringList& lettere) {
    MappaColori tenuti = colori_.Colori();
    for (const auto& [lettera, colore] : colori)
        tenuti[lettera] = colore;
    colori_.SetColori(tenuti);
    // A letter brought in can then be typed too.
    QStringList digitabili = teliera_.Vista().Lettere();
    for (const QString& lettera : lettere)
        if (!digitabili.contains(lettera, Qt::CaseInsensitive))
            digitabili << lettera;
    if (digitabili != teliera_.Vista().Lettere())
        colori_.SetLettere(digitabili);
    colori_.Applica();
}

QString AzioniScambio::Proposto(const QString& estensione) const {
    const QString& percorsoNota = file_.Percorso();
    const QFileInfo nota(percorsoNota.isEmpty() ? QStringLiteral("nota.xml") : percorsoNota);
    const QString cartella =
        percorsoNota.isEmpty() ? file_.UltimaCartella(QDir::homePath()) : nota.absolutePath();
    return QDir(cartella).filePath(nota.completeBaseName() + estensione);
}

void AzioniScambio::EsportaWif(OrditoTramaEnum lato) {
    if (!teliera_.ConfermaPannelli())
        return;
    const QString percorso =
        dialoghi_.FileDaSalvare(&finestra_, Proposto(QStringLiteral(".wif")), tr(FiltroWif));
    if (percorso.isEmpty())
        return;
    // Written out beside the window, which keeps painting: a WIF file holds a line or so per
    // thread of the expansion. Cancelled, nothing is written.
    const GruppoVisto vista = teliera_.Vista().GruppoNota();
    // The note's own colours win over the workstation's, as on the diagram.
    const MappaColori colori = ColoriDellaNota(*vista, colori_.Colori());
    WIFScritto wif;
    try {
        const uint64_t righe = vista->LunghezzaSviluppo();
        const uint64_t stima = righe > UINT64_MAX / 8 ? UINT64_MAX : righe * 8;
        if (!EseguiConAvanzamento(
                &finestra_, tr("Esportazione di %1...").arg(percorso), stima,
                [&](const std::atomic_bool&) { wif = ScriviWIFConSezione(*vista, lato, colori); }))
            return;
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, tr("La nota %1 non si può esportare come %2: %3")
                                         .arg(file_.NomeNota(), Lato(lato), Testo(e)));
        return;
    }
    if (!file_.ScriviFile(percorso, QByteArray::fromStdString(wif.testo)) ||
        wif.senzaSezione.empty())
        return;
    // Read back, the file gives the colour order alone, not the note's groups.
    finestra_.statusBar()->showMessage(
        tr("%1: sezione [TELIERA] non scritta (%2), il file tiene solo l'ordine dei colori")
            .arg(QFileInfo(percorso).fileName(),
                 TestoErrore(QString::fromStdString(wif.senzaSezione))));
}

void AzioniScambio::ImportaThreadcount() {
    if (!tartan_) {
        tartan_ = new DialogoTartan(&finestra_);
        QObject::connect(tartan_, &DialogoTartan::Importato, &finestra_,
                         [this](const NotaTartan& nota) { ApplicaTartan(nota); });
    }
    tartan_->show();
    tartan_->raise();
    tartan_->activateWindow();
}

void AzioniScambio::ApplicaTartan(const NotaTartan& nota) {
    if (!file_.PuoPerdereModifiche())
        return;
    tartan_->hide();
    file_.SostituisciNota(nota.ordito, tr("Importa threadcount"));
    // The codes' usual colours at once, so that the fabric shows the tartan.
    QStringList lettere;
    for (const auto& voce : nota.lettere)
        lettere << QString::fromStdString(voce.second);
    TieniColori(nota.colori, lettere);
    // Tartans are woven in 2/2 twill; a weft of its own is woven as the weft.
    if (auto* tessuto = finestra_.findChild<PannelloTessuto*>()) {
        const bool propria = nota.trama->Sviluppo() != nota.ordito->Sviluppo();
        tessuto->Tessi(QStringLiteral("saia2/2"), propria ? nota.trama : nullptr,
                       tr("Trama del threadcount"));
    }
}

void AzioniScambio::EsportaThreadcount() {
    if (!teliera_.ConfermaPannelli())
        return;
    std::string testo;
    try {
        testo = ScriviTartan(*teliera_.Vista().GruppoNota()) + '\n';
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, tr("La nota %1 non si può esportare come threadcount: %2")
                                         .arg(file_.NomeNota(), Testo(e)));
        return;
    }
    const QString percorso = dialoghi_.FileDaSalvare(&finestra_, Proposto(QStringLiteral(".txt")),
                                                     tr(FiltroThreadcount));
    if (percorso.isEmpty())
        return;
    file_.ScriviFile(percorso, QByteArray::fromStdString(testo));
}

} // namespace teliera::demo
