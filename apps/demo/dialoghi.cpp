/*
 * Puts questions and messages to the user in Qt dialogs made for a single call, and turns the
 * outcome into a plain value: an enumerator, a bool, a string, or an optional that is empty on
 * cancel. The methods block until the user has answered, except the image preview, which stays
 * open after its call returns. Nothing is kept between calls, so no method depends on an earlier
 * one. Translated texts spell out their context, as the class is not a QObject and has no tr of
 * its own.
 */
#include "dialoghi.h"

#include "dialogo_articolo.h"
#include "dialogo_impostazioni.h"
#include "dialogo_posizione.h"
#include "dialogo_recupero.h"
#include "finestra_anteprima.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>

namespace teliera::demo {

QString DialoghiQt::FileDaAprire(QWidget* parent, const QString& cartella, const QString& filtro) {
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("teliera::demo::DialoghiQt", "Apri"), cartella, filtro);
}

// Uses a dialog object instead of QFileDialog's static function, because the default suffix has to
// be set before the dialog runs. The name proposed serves both as the starting place and as the
// preselected file. Cancelling gives an empty string.
QString DialoghiQt::FileDaSalvare(QWidget* parent, const QString& proposto, const QString& filtro) {
    QFileDialog dialogo(parent,
                        QCoreApplication::translate("teliera::demo::DialoghiQt", "Salva con nome"),
                        proposto, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The first filter's extension goes on a bare name before the dialog asks about overwriting.
    const QRegularExpressionMatch estensione =
        QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filtro);
    // Only the first pattern counts: "(*.abc *.def)" gives "abc", so a typed "nota" becomes
    // "nota.abc". A filter of "(*)" alone has no match, and the name then stays as typed.
    if (estensione.hasMatch())
        dialogo.setDefaultSuffix(estensione.captured(1));
    dialogo.selectFile(proposto);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().front();
}

void DialoghiQt::Errore(QWidget* parent, const QString& testo) {
    // Held until the method returns, so its scope covers the whole life of the modal box.
    const FuocoRipreso fuoco;
    QMessageBox::critical(parent, QStringLiteral("Teliera"), testo);
}

void DialoghiQt::MessaggioControllo(QWidget* parent, const Messaggio& messaggio) {
    // A temporary MessageBoxQt on the same parent shows the message, so its look is decided there
    // and not here.
    MessageBoxQt(parent)(messaggio);
}

Dialoghi::Risposta DialoghiQt::SalvareModifiche(QWidget* parent, const QString& nome) {
    const FuocoRipreso fuoco;
    const auto scelta = QMessageBox::warning(
        parent, QStringLiteral("Teliera"),
        QCoreApplication::translate("teliera::demo::DialoghiQt",
                                    "La nota %1 è stata modificata.\nSalvare le modifiche?")
            .arg(nome),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Only an explicit Discard lets the edits go. Cancel, Escape and closing the box all end in
    // the default branch, which answers Annulla.
    switch (scelta) {
    case QMessageBox::Save:
        return Risposta::Salva;
    case QMessageBox::Discard:
        return Risposta::Scarta;
    default:
        return Risposta::Annulla;
    }
}

bool DialoghiQt::Conferma(QWidget* parent, const QString& testo) {
    const FuocoRipreso fuoco;
    // Closing the box without choosing counts as no, since anything but Yes gives false.
    return QMessageBox::question(parent, QStringLiteral("Teliera"), testo) == QMessageBox::Yes;
}

Dialoghi::RispostaInUso DialoghiQt::FileInUso(QWidget* parent, const QString& percorso,
                                              const QString& chi) {
    const FuocoRipreso fuoco;
    // Both values go into one arg call, which replaces %1 and %2 together; with chained calls a
    // "%2" inside the path would be taken for the second placeholder.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Teliera"),
                    QCoreApplication::translate("teliera::demo::DialoghiQt",
                                                "Il file %1 è aperto in un'altra finestra di "
                                                "Teliera (%2).\nSalvandolo da qui si "
                                                "perderebbero le modifiche dell'altra.")
                        .arg(percorso, chi),
                    QMessageBox::Cancel, parent);
    QPushButton* lettura = box.addButton(
        QCoreApplication::translate("teliera::demo::DialoghiQt", "Apri in sola lettura"),
        QMessageBox::AcceptRole);
    QPushButton* comunque =
        box.addButton(QCoreApplication::translate("teliera::demo::DialoghiQt", "Apri comunque"),
                      QMessageBox::DestructiveRole);
    // Enter then picks the read-only opening, the choice that cannot overwrite the other window's
    // edits.
    box.setDefaultButton(lettura);
    box.exec();
    // The custom buttons are told apart by pointer, as exec's return value is no standard button
    // for them. Whatever is neither of the two, Cancel and Escape included, means Annulla.
    if (box.clickedButton() == lettura)
        return RispostaInUso::SolaLettura;
    return box.clickedButton() == comunque ? RispostaInUso::ApriComunque : RispostaInUso::Annulla;
}

Dialoghi::RispostaCambiato DialoghiQt::FileCambiato(QWidget* parent, const QString& percorso,
                                                    bool salvando) {
    const FuocoRipreso fuoco;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Teliera"),
                    QCoreApplication::translate("teliera::demo::DialoghiQt",
                                                "Il file %1 è stato cambiato da un altro "
                                                "programma.")
                        .arg(percorso),
                    QMessageBox::Cancel, parent);
    QPushButton* ricarica =
        box.addButton(QCoreApplication::translate("teliera::demo::DialoghiQt", "Ricarica"),
                      QMessageBox::AcceptRole);
    // Offered only before a save; otherwise the pointer stays null and the box has just Ricarica
    // and Cancel.
    QPushButton* salva =
        salvando ? box.addButton(
                       QCoreApplication::translate("teliera::demo::DialoghiQt", "Salva comunque"),
                       QMessageBox::DestructiveRole)
                 : nullptr;
    box.exec();
    if (box.clickedButton() == ricarica)
        return RispostaCambiato::Ricarica;
    // The null test comes first because a box reporting no clicked button would otherwise compare
    // equal to a null `salva` and answer SalvaComunque.
    return salva && box.clickedButton() == salva ? RispostaCambiato::SalvaComunque
                                                 : RispostaCambiato::Annulla;
}

std::optional<QString> DialoghiQt::ChiediNODUX(QWidget* parent, const QString& proposto,
                                               std::size_t colonna) {
    QInputDialog dialogo(parent);
    dialogo.setWindowTitle(
        QCoreApplication::translate("teliera::demo::DialoghiQt", "Incolla NODUX"));
    dialogo.setLabelText(
        QCoreApplication::translate("teliera::demo::DialoghiQt", "Nota in notazione NODUX:"));
    // Must come before setTextValue, so that the text goes into a plain text editor, the widget
    // the search below looks for.
    dialogo.setOption(QInputDialog::UsePlainTextEditForTextInput);
    dialogo.setTextValue(proposto);
    if (colonna > 0)
        if (auto* testo = dialogo.findChild<QPlainTextEdit*>()) {
            // The cursor where the notation stops reading, the columns counted in characters.
            QTextCursor cursore(testo->document());
            // Column 1 is the start of the text, so the cursor moves `colonna` - 1 times: column 4
            // takes three steps and lands before the fourth character. A column beyond the text
            // stops at its end.
            for (std::size_t c = 1; c < colonna && !cursore.atEnd(); ++c)
                cursore.movePosition(QTextCursor::NextCharacter);
            testo->setTextCursor(cursore);
        }
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

std::optional<Posizione> DialoghiQt::ChiediPosizione(QWidget* parent, qint32 righe, quint64 fili) {
    const FuocoRipreso fuoco;
    DialogoPosizione dialogo(righe, fili, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read only after acceptance, while the dialog still exists on the stack; the value is
    // returned as a copy that outlives it.
    return dialogo.Valore();
}

std::optional<Articolo> DialoghiQt::ChiediArticolo(QWidget* parent, const Articolo& proposto) {
    DialogoArticolo dialogo(proposto, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Valore();
}

bool DialoghiQt::ImpostaStampante(QWidget* parent, QPrinter& printer) {
    // The dialog works on the caller's printer itself, so the choices made in it are found in
    // `printer` afterwards and only the yes or no is returned.
    QPrintDialog dialogo(&printer, parent);
    return dialogo.exec() == QDialog::Accepted;
}

std::optional<Impostazioni> DialoghiQt::ChiediImpostazioni(QWidget* parent,
                                                           const Impostazioni& attuali) {
    DialogoImpostazioni dialogo(attuali, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Valore();
}

std::optional<SceltaRecupero> DialoghiQt::ScegliRecupero(QWidget* parent,
                                                         const std::vector<FileRecupero>& copie) {
    const FuocoRipreso fuoco;
    DialogoRecupero dialogo(copie, parent);
    // The result of exec is not looked at: the dialog's own Valore tells a choice from leaving the
    // copies for later.
    dialogo.exec();
    return dialogo.Valore();
}

void DialoghiQt::MostraAnteprima(QWidget* parent, const QImage& anteprima) {
    // Not modal: the user may keep the preview open beside the note.
    auto* finestra = new FinestraAnteprima(anteprima, parent);
    // With show the call returns at once, so the window lives on the heap and deletes itself when
    // closed instead of staying until its parent goes.
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}

void DialoghiQt::AnteprimaPagine(QWidget* parent, QPrinter& printer,
                                 const std::function<void(QPrinter&)>& stampa) {
    // Modal, as the pages show the note as it is now; its own print button prints them.
    QPrintPreviewDialog dialogo(&printer, parent);
    dialogo.setObjectName(QStringLiteral("AnteprimaPagine"));
    // Emitted when the preview opens and again whenever the page setup changes, so `stampa` must
    // be able to run several times. Capturing it by reference is enough, because exec keeps this
    // call alive as long as the dialog can emit.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&](QPrinter* p) { stampa(*p); });
    dialogo.exec();
}

} // namespace teliera::demo
