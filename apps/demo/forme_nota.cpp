/*
 * Makes a new note from typed notation or from the expansion of an existing one, and words the
 * failures it foresees for the user. Each function returns a complete note or throws, and the note
 * given to NotaCompressa is left as it was.
 */
#include "forme_nota.h"

#include <teliera/comprimi.h>
#include <teliera/errore.h>
#include <teliera/filato.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/nota_digitata.h>
#include <teliera/totali.h>

#include <QCoreApplication>
#include <QList>

namespace teliera::demo {

GruppoPtr NotaDaNODUX(const QString& testo, const QStringList& lettere) {
    QString righe = testo;
    // One blank for each, so that the columns of an error are those the user sees.
    for (QChar& c : righe)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    GruppoPtr nota;
    try {
        nota = LeggiNotaDigitata(righe.toStdString());
    } catch (const ErroreColonna& e) {
        // The column goes into the exception as well as the message, so a caller can point at the
        // place without parsing the text.
        throw ErroreNotazione(QCoreApplication::translate(
                                  "teliera::demo::FormeNota",
                                  "La notazione NODUX non si legge: alla colonna %1 si attende %2.")
                                  .arg(e.Colonna())
                                  .arg(QString::fromStdString(e.Atteso()))
                                  .toStdString(),
                              e.Colonna());
    }
    // The letters are checked only once the whole notation reads, so a syntax error is reported
    // before a colour that is not allowed.
    if (const std::optional<QString> rifiuto = ApplicaLettere(*nota, lettere))
        throw Errore(rifiuto->toStdString());
    return nota;
}

GruppoPtr NotaCompressa(const Gruppo& nota) {
    // The totals are checked before Sviluppo is called, so a note past the limit is refused
    // without building its expansion. Exactly 2,000,000 threads still pass.
    const TotaliFili totali = nota.Totali();
    if (totali.Totale > LimiteComprimi)
        throw Errore(QCoreApplication::translate(
                         "teliera::demo::FormeNota",
                         "La nota non si può comprimere: il suo sviluppo ha %1 fili, "
                         "più dei %2 che si comprimono qui.")
                         .arg(totali.Totale)
                         .arg(LimiteComprimi)
                         .toStdString());
    // An entry of a colour of two characters would come back as two colours.
    for (const TotaleColore& c : totali.Colori)
        if (c.Fili > 0 && QString::fromStdString(c.Colore).toUcs4().size() != 1)
            throw Errore(
                QCoreApplication::translate("teliera::demo::FormeNota",
                                            "La nota non si può comprimere: il colore \"%1\" non è "
                                            "di un solo carattere.")
                    .arg(QString::fromStdString(c.Colore))
                    .toStdString());
    GruppoPtr compressa;
    try {
        compressa = Comprimi(nota.Sviluppo());
    } catch (const ErroreColonna& e) {
        // The column serves as the thread number because the check above leaves one character per
        // thread in the expansion.
        throw Errore(QCoreApplication::translate(
                         "teliera::demo::FormeNota",
                         "La nota non si può comprimere: il filo %1 dello sviluppo non "
                         "ha un colore della notazione NODUX.")
                         .arg(e.Colonna())
                         .toStdString());
    }
    // Comprimi sees only the expansion, so what belongs to the note as a whole has to be copied
    // over by hand. A new property of that kind would be lost unless it is added here.
    compressa->SetCommento(nota.Commento());
    compressa->SetDisposizione(nota.Disposizione());
    compressa->SetFilati(nota.Filati());
    compressa->SetArticolo(nota.Articolo());
    return compressa;
}

} // namespace teliera::demo
