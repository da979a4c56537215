/*
 * Turns yarns into rows of text cells and back. RigaDaFilato writes one row; FilatiDaRighe reads
 * them all, taking each cell through Testo, and stops at the first one that does not read with an
 * Errore from Sbagliato that names its row and column.
 */
#include "righe_filati.h"

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/titolo.h>

namespace teliera::demo {

namespace {

// A row shorter than the column asked for reads as an empty cell, so callers need not pad their
// rows.
QString Testo(const QStringList& riga, ColonnaFilato c) {
    const auto k = static_cast<qsizetype>(c);
    return k < riga.size() ? riga[k].trimmed() : QString();
}

// Takes a row counted from 0 and shows it from 1. The field name arrives untranslated and is
// looked up here; it and the typed text go into one arg call, so a "%1" typed by the user is not
// taken for a placeholder.
[[noreturn]] void Sbagliato(qsizetype riga, const char* campo, const QString& testo) {
    throw Errore(
        QCoreApplication::translate("teliera::demo::DialogoFilatiNota",
                                    "Riga %1: %2 \"%3\" non si legge.")
            .arg(riga + 1)
            .arg(QCoreApplication::translate("teliera::demo::DialogoFilatiNota", campo), testo)
            .toStdString());
}

} // namespace

QStringList RigaDaFilato(const Filato& f) {
    QString prezzo;
    // Fifteen digits keep 0.1 as "0.1", where seventeen would show 0.10000000000000001.
    if (f.Prezzo)
        prezzo = QString::number(*f.Prezzo, 'g', 15);
    // FilatiDaRighe finds the cells by the values of ColonnaFilato, so this order must match them.
    return {QString::fromStdString(f.Lettera),
            QString::fromStdString(f.Nome),
            f.Colore ? QString::fromStdString(ScriviColoreRGB(*f.Colore)) : QString(),
            f.Titolo ? QString::fromStdString(ScriviTitolo(*f.Titolo)) : QString(),
            QString::fromStdString(f.Fornitore),
            prezzo};
}

std::vector<Filato> FilatiDaRighe(const std::vector<QStringList>& righe) {
    std::vector<Filato> filati;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const QStringList& riga = righe[r];
        const auto n = static_cast<qsizetype>(r);
        bool vuota = true;
        // Starts past the letter: a row with "A" and nothing else counts as blank and is skipped,
        // yet still counts in the row numbers of the messages.
        for (int c = 1; c < static_cast<int>(ColonnaFilato::Numero); ++c)
            vuota = vuota && Testo(riga, static_cast<ColonnaFilato>(c)).isEmpty();
        if (vuota)
            continue;
        Filato f;
        f.Lettera = Testo(riga, ColonnaFilato::Lettera).toStdString();
        f.Nome = Testo(riga, ColonnaFilato::Nome).toStdString();
        f.Fornitore = Testo(riga, ColonnaFilato::Fornitore).toStdString();
        if (const QString c = Testo(riga, ColonnaFilato::Colore); !c.isEmpty())
            if (!(f.Colore = LeggiColoreRGB(c.toStdString())))
                Sbagliato(n, QT_TRANSLATE_NOOP("teliera::demo::DialogoFilatiNota", "il colore"), c);
        if (const QString t = Testo(riga, ColonnaFilato::Titolo); !t.isEmpty()) {
            try {
                f.Titolo = LeggiTitolo(t.toStdString());
            } catch (const Errore&) {
                Sbagliato(n, QT_TRANSLATE_NOOP("teliera::demo::DialogoFilatiNota", "il titolo"), t);
            }
        }
        if (const QString p = Testo(riga, ColonnaFilato::Prezzo); !p.isEmpty()) {
            // Read as the command reads its prices, the comma of the keyboard included.
            try {
                // LeggiPrezzi reads letter=price pairs, so the cell gets a stand-by letter: "12,5"
                // goes in as "X=12,5" and comes back under X.
                f.Prezzo = LeggiPrezzi("X=" + p.toStdString()).at("X");
            } catch (const Errore&) {
                Sbagliato(n, QT_TRANSLATE_NOOP("teliera::demo::DialogoFilatiNota", "il prezzo"), p);
            }
        }
        filati.push_back(std::move(f));
    }
    // Run last, on the complete list, so a cell that does not read is reported before this check.
    VerificaFilati(filati);
    return filati;
}

} // namespace teliera::demo
