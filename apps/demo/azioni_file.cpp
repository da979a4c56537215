#include "azioni_file.h"

#include "blocco_file.h"
#include "dialoghi.h"
#include "lavoro_lungo.h"
#include "motivo_errore.h"
#include "protezione.h"

#include <teliera/forme_fedeli.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_file.h>
#include <teliera/nota_digitata.h>
#include <teliera/scrittura_file.h>
#include <teliera/teliera.h>
#include <teliera/xml.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QUndoStack>

namespace teliera::demo {

namespace {

const QString ChiaveCartella = QStringLiteral("UltimaCartella");
const char* const FiltroNote =
    QT_TRANSLATE_NOOP("teliera::demo::FinestraDemo", "Note XML (*.xml);;Tutti i file (*)");

// No note or WIF file is longer than a note's expansion may be; past that, or from a file that
// never ends, the reading stops at once.
std::string LeggiTutto(const QString& percorso) {
    return teliera::LeggiFile(QFile::encodeName(percorso).toStdString(), Gruppo::LimiteSviluppo);
}

} // namespace

AzioniFile::AzioniFile(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi,
                       QSettings& impostazioni, const Protezione& proteggi)
    : finestra_(finestra), teliera_(teliera), dialoghi_(dialoghi), impostazioni_(impostazioni),
      proteggi_(proteggi),
      blocco_(std::make_unique<BloccoFile>(finestra, dialoghi, [this] { RicaricaDalDisco(); })),
      recenti_(impostazioni) {}

AzioniFile::~AzioniFile() = default;

QString AzioniFile::NomeNota() const {
    return percorso_.isEmpty() ? tr("Senza titolo") : QFileInfo(percorso_).fileName();
}

QString AzioniFile::UltimaCartella(const QString& altrimenti) const {
    return impostazioni_.value(ChiaveCartella, altrimenti).toString();
}

void AzioniFile::RicordaCartella(const QString& percorso) {
    // Written only when it changes, as the recent files.
    const QString cartella = QFileInfo(percorso).absolutePath();
    if (impostazioni_.value(ChiaveCartella).toString() != cartella)
        impostazioni_.setValue(ChiaveCartella, cartella);
}

void AzioniFile::AggiornaTitolo() {
    const QString nome =
        blocco_->SolaLettura() ? tr("%1 (sola lettura)").arg(NomeNota()) : NomeNota();
    finestra_.setWindowTitle(QStringLiteral("%1[*] - Teliera").arg(nome));
}

void AzioniFile::SegnaPulita(const QString& percorso) {
    // Salva passes percorso_ itself down to here, so both names may be the same string. It is set
    // before AggiornaTitolo, which takes the name from it.
    percorso_ = percorso;
    // A new note has no path and leaves the recent files and the last folder as they were.
    if (!percorso.isEmpty()) {
        recenti_.Aggiungi(percorso);
        RicordaCartella(percorso);
        AggiornaRecenti();
    }
    teliera_.PilaAnnulla()->setClean();
    finestra_.setWindowModified(false);
    AggiornaTitolo();
}

void AzioniFile::CreaMenuRecenti(QMenu* file) {
    menuRecenti_ = file->addMenu(tr("File &recenti"));
    menuRecenti_->setObjectName(QStringLiteral("FileRecenti"));
    AggiornaRecenti();
}

void AzioniFile::AggiornaRecenti() {
    menuRecenti_->clear();
    const QStringList elenco = recenti_.Elenco();
    for (int i = 0; i < elenco.size(); ++i) {
        const QString percorso = elenco[i];
        // The path goes in last, so a percent sign in it is not taken for a place marker. The
        // first entry reads "&1 path", which makes its number the shortcut key.
        QAction* a = menuRecenti_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(percorso)));
        a->setData(percorso);
        QObject::connect(a, &QAction::triggered, &finestra_, [this, percorso] {
            // Checked at the click, since the file may have gone after the menu was built. The
            // dead entry is dropped and the menu rebuilt.
            if (!QFileInfo::exists(percorso)) {
                dialoghi_.Errore(&finestra_, tr("Il file %1 non esiste più.").arg(percorso));
                recenti_.Rimuovi(percorso);
                AggiornaRecenti();
                return;
            }
            proteggi_(tr("&Apri..."), [this, percorso] { Apri(percorso); });
        });
    }
    menuRecenti_->setEnabled(!elenco.isEmpty());
}

bool AzioniFile::PuoPerdereModifiche() {
    // Text typed in a panel and not yet confirmed is an edit too.
    if (!finestra_.isWindowModified() && !teliera_.PannelliInSospeso())
        return true;
    switch (dialoghi_.SalvareModifiche(&finestra_, NomeNota())) {
    case Dialoghi::Risposta::Salva:
        return Salva();
    case Dialoghi::Risposta::Scarta:
        return true;
    case Dialoghi::Risposta::Annulla:
        break;
    }
    return false;
}

void AzioniFile::Nuovo() {
    if (!PuoPerdereModifiche())
        return;
    teliera_.Clear();
    blocco_->Lascia();
    SegnaPulita(QString());
}

void AzioniFile::ApriScelto() {
    if (!PuoPerdereModifiche())
        return;
    // Goes on to Carica and not Apri: after a Scarta the window is still marked modified, and Apri
    // would ask a second time.
    const QString percorso = dialoghi_.FileDaAprire(&finestra_, UltimaCartella(), tr(FiltroNote));
    if (!percorso.isEmpty())
        Carica(percorso);
}

void AzioniFile::SostituisciNota(const GruppoPtr& nota, const QString& azione) {
    teliera_.SostituisciNota(nota, azione);
    percorso_.clear();
    blocco_->Lascia();
    AggiornaTitolo();
    // Nothing on disk holds it yet.
    finestra_.setWindowModified(true);
}

bool AzioniFile::Apri(const QString& percorso) {
    return PuoPerdereModifiche() && Carica(percorso);
}

std::optional<QByteArray> AzioniFile::LeggiFile(const QString& percorso) {
    try {
        return QByteArray::fromStdString(LeggiTutto(percorso));
    } catch (const std::exception& e) {
        NonSiLegge(percorso, e);
        return std::nullopt;
    }
}

void AzioniFile::NonSiLegge(const QString& percorso, const std::exception& e) {
    dialoghi_.Errore(
        &finestra_,
        tr("Il file %1 non si può leggere: %2").arg(percorso, MotivoErrore(e, percorso)));
}

bool AzioniFile::ScriviFile(const QString& percorso, const QByteArray& byte) {
    try {
        // The view borrows the bytes with their size, so zero bytes inside do not cut the file
        // short.
        teliera::ScriviFile(QFile::encodeName(percorso).toStdString(),
                            std::string_view(byte.constData(), std::size_t(byte.size())));
        return true;
    } catch (const std::exception& e) {
        dialoghi_.Errore(
            &finestra_,
            tr("Il file %1 non si può salvare: %2").arg(percorso, MotivoErrore(e, percorso)));
        return false;
    }
}

void AzioniFile::RicaricaDalDisco() {
    // The note on screen gives way to the file only when its unsaved edits may go: reading the
    // file again leaves no step to undo them.
    if (finestra_.isWindowModified() &&
        !dialoghi_.Conferma(&finestra_, tr("La nota ha modifiche non salvate, che ricaricando %1 "
                                           "andranno perse. Ricaricare comunque?")
                                            .arg(percorso_)))
        return;
    Carica(percorso_);
}

bool AzioniFile::Carica(const QString& percorso) {
    if (!blocco_->PuoAprire(percorso))
        return false;
    // Read and parsed beside the window, which keeps painting; cancelled, the note on the
    // control stays as it was.
    std::exception_ptr erroreLettura;
    GruppoPtr nota;
    std::string byte;
    const auto nonValida = [&](const std::exception& e) {
        blocco_->NonAperto();
        dialoghi_.Errore(&finestra_,
                         tr("Il file %1 non è una nota valida:\n%2").arg(percorso, Testo(e)));
    };
    bool finito = false;
    try {
        finito = EseguiConAvanzamento(&finestra_, tr("Apertura di %1...").arg(percorso),
                                      static_cast<uint64_t>(QFileInfo(percorso).size()),
                                      [&](const std::atomic_bool& annullato) {
                                          try {
                                              byte = LeggiTutto(percorso);
                                          } catch (const std::exception&) {
                                              erroreLettura = std::current_exception();
                                              return;
                                          }
                                          // From the file's bytes, so that their encoding is
                                          // the one the file declares.
                                          if (!annullato)
                                              nota = LeggiNota(byte);
                                      });
    } catch (const std::exception& e) {
        nonValida(e);
        return false;
    }
    if (erroreLettura) {
        blocco_->NonAperto();
        try {
            std::rethrow_exception(erroreLettura);
        } catch (const std::exception& e) {
            NonSiLegge(percorso, e);
        }
        return false;
    }
    if (!finito) {
        blocco_->NonAperto();
        return false;
    }
    try {
        teliera_.SetGruppo(nota);
    } catch (const std::exception& e) {
        nonValida(e);
        return false;
    }
    blocco_->Letto(percorso, QByteArray::fromStdString(byte));
    SegnaPulita(percorso);
    return true;
}

bool AzioniFile::Ripristina(const QString& copia, const QString& originale) {
    const std::optional<QByteArray> letti = LeggiFile(copia);
    if (!letti)
        return false;
    try {
        teliera_.SetGruppo(
            LeggiNota(std::string_view(letti->constData(), std::size_t(letti->size()))));
    } catch (const std::exception& e) {
        dialoghi_.Errore(&finestra_,
                         tr("Il file %1 non è una nota valida:\n%2").arg(copia, Testo(e)));
        return false;
    }
    // What the file held when the copy was made is not known: its lock is taken at the save.
    blocco_->Lascia();
    percorso_ = originale;
    AggiornaTitolo();
    // Saved nowhere yet: the user decides whether it replaces the file.
    finestra_.setWindowModified(true);
    return true;
}

bool AzioniFile::Salva() {
    // A file held by another window, opened read-only, is saved under another name.
    return percorso_.isEmpty() || blocco_->SolaLettura() ? SalvaConNome() : SalvaSu(percorso_);
}

bool AzioniFile::SalvaConNome() {
    if (!teliera_.ConfermaPannelli())
        return false;
    const QString proposto =
        percorso_.isEmpty()
            ? QDir(UltimaCartella(QDir::homePath())).filePath(QStringLiteral("nota.xml"))
            : percorso_;
    QString percorso = dialoghi_.FileDaSalvare(&finestra_, proposto, tr(FiltroNote));
    if (percorso.isEmpty())
        return false;
    // A name without an extension would give a file that the Open dialog's filter hides; the
    // name it becomes may be another file, which is not replaced unasked.
    if (QFileInfo(percorso).suffix().isEmpty()) {
        percorso += QStringLiteral(".xml");
        if (QFileInfo::exists(percorso) && percorso != percorso_ &&
            !dialoghi_.Conferma(&finestra_,
                                tr("Il file %1 esiste già. Sostituirlo?").arg(percorso)))
            return false;
    }
    return SalvaSu(percorso);
}

bool AzioniFile::SalvaSu(const QString& percorso) {
    // What a panel holds unconfirmed is saved with the note, or its refusal stops the save.
    if (!teliera_.ConfermaPannelli())
        return false;
    const auto nonRiapribile = [&](const QString& motivo) {
        dialoghi_.Errore(&finestra_, tr("La nota non si può salvare in %1: non si potrebbe "
                                        "riaprire.\n%2")
                                         .arg(percorso, motivo));
    };
    // A file that would not open again, or open as another note, is no save: the reader
    // refuses, for one, groups nested deeper than it can walk, which a host or many groupings
    // can build, and the XML writes no count below 1, which a NODUX typed in can hold. A note
    // of a comment alone is written with its comment.
    QByteArray xml;
    try {
        const GruppoPtr nota = teliera_.GruppoNota();
        VerificaXMLFedele(*nota);
        ScriviXMLFedele(*nota, [&](std::string_view pezzo) {
            xml.append(pezzo.data(), static_cast<qsizetype>(pezzo.size()));
        });
        xml += '\n';
        ControllaMisuraNota(static_cast<uint64_t>(xml.size()));
    } catch (const std::exception& e) {
        nonRiapribile(Testo(e));
        return false;
    }
    // Never over another program's change, or another window's file, without asking.
    if (!blocco_->PuoScrivere(percorso))
        return false;
    // Checked and written beside the window, which keeps painting. Cancelled before the
    // writing starts, the file stays as it was; the writing itself goes to its end.
    enum class Esito { Fatto, NonRiapribile, NonScritto } esito = Esito::Fatto;
    QString motivo;
    const bool finito = EseguiConAvanzamento(
        &finestra_, tr("Salvataggio di %1...").arg(percorso), static_cast<uint64_t>(xml.size()),
        [&](const std::atomic_bool& annullato) {
            try {
                LeggiNota(std::string_view(xml.constData(), std::size_t(xml.size())));
            } catch (const std::exception& e) {
                esito = Esito::NonRiapribile;
                motivo = Testo(e);
                return;
            }
            if (annullato)
                return;
            try {
                teliera::ScriviFile(QFile::encodeName(percorso).toStdString(),
                                    std::string_view(xml.constData(), std::size_t(xml.size())));
            } catch (const std::exception& e) {
                esito = Esito::NonScritto;
                motivo = MotivoErrore(e, percorso);
            }
        });
    if (esito == Esito::NonRiapribile)
        nonRiapribile(motivo);
    else if (esito == Esito::NonScritto)
        dialoghi_.Errore(&finestra_, tr("Il file %1 non si può salvare: %2").arg(percorso, motivo));
    if (!finito || esito != Esito::Fatto)
        return false;
    blocco_->Scritto(percorso, xml);
    SegnaPulita(percorso);
    return true;
}

} // namespace teliera::demo
