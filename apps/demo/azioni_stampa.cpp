/*
 * Drives the four ways of printing the note, which all start alike. Each command first has the
 * open panels confirmed, then asks for the article through ChiediIntestazione, and only then hands
 * the resulting heading to its own output: printer, PDF, paged preview or continuous preview. A
 * refusal at any step ends the command silently, while an Errore is shown to the user in a
 * message. The article last accepted lives both in articolo_ and in the settings, so it is
 * proposed again by the next command and after a restart.
 */
#include "azioni_stampa.h"

#include "azioni_file.h"
#include "dialogo_filati.h"
#include "lavoro_lungo.h"
#include "protezione.h"

#include <teliera/articolo.h>
#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/vista_teliera.h>

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinter>
#include <QSettings>

namespace teliera::demo {

namespace {

// A printed row costs about what 400 bytes of a note's reading do: a note of some 10,000 rows
// is printed at once, a longer one beside the window.
constexpr uint64_t ByteRigaPdf = 400;

// These names are the stored form of the article: under a changed key, the value a user already
// saved is no longer found.
const QString ChiaveArticolo = QStringLiteral("Stampa/Articolo");
const QString ChiaveCodice = QStringLiteral("Stampa/Codice");
const QString ChiaveLogo = QStringLiteral("Stampa/Logo");
const QString ChiaveRiepilogo = QStringLiteral("Stampa/Riepilogo");

} // namespace

// The braces fill Articolo by position, in the order name, logo, summary, code, which is not the
// order of the keys above. A key not yet stored gives an empty text or false.
AzioniStampa::AzioniStampa(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi,
                           QSettings& impostazioni, const AzioniFile& file)
    : finestra_(finestra), teliera_(teliera), dialoghi_(dialoghi), impostazioni_(impostazioni),
      file_(file), articolo_{impostazioni.value(ChiaveArticolo).toString(),
                             impostazioni.value(ChiaveLogo).toString(),
                             impostazioni.value(ChiaveRiepilogo).toBool(),
                             impostazioni.value(ChiaveCodice).toString()} {}

std::optional<Intestazione> AzioniStampa::ChiediIntestazione() {
    // The note's own article first, the last one typed second.
    Articolo proposto = articolo_;
    if (const teliera::Articolo& proprio = teliera_.Vista().GruppoNota()->Articolo();
        !proprio.Vuoto()) {
        // Code and name are replaced as a pair, even if one of them is empty in the note; logo and
        // summary stay as last chosen.
        proposto.Codice = QString::fromStdString(proprio.Codice);
        proposto.Nome = QString::fromStdString(proprio.Nome);
    }
    const std::optional<Articolo> scelto = dialoghi_.ChiediArticolo(&finestra_, proposto);
    if (!scelto)
        return std::nullopt;
    // Kept before the logo is read, so that after an unreadable logo the next attempt proposes
    // what was just typed.
    articolo_ = *scelto;
    impostazioni_.setValue(ChiaveArticolo, articolo_.Nome);
    impostazioni_.setValue(ChiaveCodice, articolo_.Codice);
    impostazioni_.setValue(ChiaveLogo, articolo_.Logo);
    impostazioni_.setValue(ChiaveRiepilogo, articolo_.Riepilogo);
    try {
        const QString testa = QString::fromStdString(
            TestoArticolo({articolo_.Codice.toStdString(), articolo_.Nome.toStdString()}));
        return Intestazione{testa, LeggiLogo(articolo_.Logo), articolo_.Riepilogo,
                            DatiFilati(impostazioni_)};
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, tr("Il logo non si può leggere: %1").arg(Testo(e)));
        return std::nullopt;
    }
}

void AzioniStampa::Stampa() {
    if (!teliera_.ConfermaPannelli())
        return;
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(file_.NomeNota());
    if (!dialoghi_.ImpostaStampante(&finestra_, printer))
        return;
    try {
        StampaSuStampante(printer, teliera_, *testa);
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_,
                         tr("La nota %1 non si può stampare: %2").arg(file_.NomeNota(), Testo(e)));
    }
}

void AzioniStampa::EsportaPdf() {
    if (!teliera_.ConfermaPannelli())
        return;
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    // A note without a path is proposed as nota.pdf. completeBaseName drops only the last suffix,
    // so lana.v2.xml becomes lana.v2.pdf in the same folder.
    const QFileInfo nota(file_.Percorso().isEmpty() ? QStringLiteral("nota.xml")
                                                    : file_.Percorso());
    const QString proposto = nota.dir().filePath(nota.completeBaseName() + ".pdf");
    const QString percorso =
        dialoghi_.FileDaSalvare(&finestra_, proposto, tr("Documenti PDF (*.pdf)"));
    if (percorso.isEmpty())
        return;
    // Made beside the window, which keeps painting: the printout of a big note takes a while.
    // Cancelled before its pages are all made, nothing is written.
    const uint64_t righe = static_cast<uint64_t>(teliera_.Vista().TabellaFili().size());
    try {
        // The product is the cost estimate in bytes: 3,000 rows count as 1,200,000.
        EseguiConAvanzamento(&finestra_, tr("Esportazione di %1...").arg(percorso),
                             righe * ByteRigaPdf, [&](const std::atomic_bool& annullato) {
                                 // The demo:: prefix is needed: without it the name finds this
                                 // class's own EsportaPdf, which hides the free function. The
                                 // cancel flag goes by address, so that a cancellation made during
                                 // the export can be seen there.
                                 demo::EsportaPdf(percorso, teliera_, *testa, &annullato);
                             });
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, tr("Il PDF non si può scrivere: %1").arg(Testo(e)));
    }
}

void AzioniStampa::Anteprima() {
    if (!teliera_.ConfermaPannelli())
        return;
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(file_.NomeNota());
    // The callback draws on the printer it is handed. The heading was asked for beforehand, so the
    // user answers once however often the pages are drawn, and the catch sits inside so that no
    // Errore passes through AnteprimaPagine.
    dialoghi_.AnteprimaPagine(&finestra_, printer, [&](QPrinter& p) {
        try {
            StampaSuStampante(p, teliera_, *testa);
        } catch (const Errore& e) {
            dialoghi_.Errore(&finestra_, tr("L'anteprima non si può preparare: %1").arg(Testo(e)));
        }
    });
}

void AzioniStampa::AnteprimaContinua() {
    if (!teliera_.ConfermaPannelli())
        return;
    const std::optional<Intestazione> testa = ChiediIntestazione();
    if (!testa)
        return;
    try {
        dialoghi_.MostraAnteprima(&finestra_, demo::Anteprima(teliera_, *testa));
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, tr("L'anteprima non si può preparare: %1").arg(Testo(e)));
    }
}

} // namespace teliera::demo
