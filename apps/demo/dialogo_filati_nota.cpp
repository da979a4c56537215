/*
 * Edits the yarns and the article of a control's note as rows of plain text. Carica turns each
 * yarn into a row of strings, the user changes the cells, and Applica turns the rows back into
 * yarns and hands them over in a single call. Between the two the cells and the two line edits are
 * the only state, so the note stays as it was until Ok. An Errore raised while applying ends up in
 * the label under the table, and the dialog stays open for another try.
 */
#include "dialogo_filati_nota.h"

#include "righe_filati.h"

#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/testo_errore.h>

#include <QColor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace teliera::demo {

namespace {

// The enumerator Numero serves as the number of columns. The header labels, the rows of
// RigaDaFilato and those given to FilatiDaRighe must all keep the order of ColonnaFilato.
constexpr int Colonne = static_cast<int>(ColonnaFilato::Numero);
constexpr int ColonnaColore = static_cast<int>(ColonnaFilato::Colore);

} // namespace

DialogoFilatiNota::DialogoFilatiNota(Teliera& teliera, QWidget* parent)
    : QDialog(parent), teliera_(teliera), tabella_(new QTableWidget(0, Colonne)),
      codice_(new QLineEdit), nome_(new QLineEdit), errore_(new QLabel) {
    setWindowTitle(tr("Filati della nota"));
    setObjectName(QStringLiteral("DialogoFilatiNota"));
    tabella_->setObjectName(QStringLiteral("TabellaFilatiNota"));
    tabella_->setHorizontalHeaderLabels({tr("Lettera"), tr("Nome"), tr("Colore"), tr("Titolo"),
                                         tr("Fornitore"), tr("Prezzo al kg")});
    tabella_->verticalHeader()->hide();
    tabella_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // An edit of the colour cell redraws its swatch; the other columns have nothing that depends
    // on their text.
    connect(tabella_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* voce) {
        if (voce->column() == ColonnaColore)
            AggiornaCampione(voce->row());
    });
    codice_->setObjectName(QStringLiteral("CodiceArticolo"));
    nome_->setObjectName(QStringLiteral("NomeArticolo"));
    errore_->setObjectName(QStringLiteral("ErroreFilatiNota"));
    errore_->setWordWrap(true);

    auto* forma = new QFormLayout;
    forma->addRow(tr("Codice articolo"), codice_);
    forma->addRow(tr("Nome articolo"), nome_);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* aggiungi =
        pulsanti->addButton(tr("Aggiungi filato"), QDialogButtonBox::ActionRole);
    QPushButton* togli = pulsanti->addButton(tr("Togli filato"), QDialogButtonBox::ActionRole);
    connect(aggiungi, &QPushButton::clicked, this, [this] { AggiungiRiga({}); });
    connect(togli, &QPushButton::clicked, this, [this] {
        // With no current row currentRow gives -1, and the click does nothing.
        if (tabella_->currentRow() >= 0)
            tabella_->removeRow(tabella_->currentRow());
    });
    connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
        // A failed Applica leaves the dialog open with the typed rows intact, so the user can
        // correct them.
        if (Applica())
            accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(forma);
    colonna->addWidget(tabella_, 1);
    colonna->addWidget(errore_);
    colonna->addWidget(pulsanti);
    resize(640, 320);
    Carica();
}

void DialogoFilatiNota::Carica() {
    tabella_->setRowCount(0);
    errore_->clear();
    const Gruppo& nota = *teliera_.Vista().GruppoNota();
    for (const Filato& f : nota.Filati())
        AggiungiRiga(RigaDaFilato(f));
    // Totali can throw, so it is asked only after the yarns have their rows, which then stay. With
    // a yarn for A and totals for A and B, the table gets the full row of A and then a row that
    // holds just the letter B.
    try {
        for (const TotaleColore& c : nota.Totali().Colori)
            if (!CercaFilato(nota.Filati(), c.Colore))
                AggiungiRiga({QString::fromStdString(c.Colore)});
    } catch (const Errore&) {
        // Totals past 64 bits: the letters are only a convenience, the yarns are all there.
    }
    codice_->setText(QString::fromStdString(nota.Articolo().Codice));
    nome_->setText(QString::fromStdString(nota.Articolo().Nome));
}

// Reads the cells back as text, row by row, and leaves every check of them to FilatiDaRighe.
bool DialogoFilatiNota::Applica() {
    std::vector<QStringList> righe;
    for (int r = 0; r < tabella_->rowCount(); ++r) {
        QStringList testi;
        for (int c = 0; c < Colonne; ++c) {
            const QTableWidgetItem* voce = tabella_->item(r, c);
            // A missing item counts as empty text, so each list has exactly Colonne fields and
            // none shifts to another column.
            testi << (voce ? voce->text() : QString());
        }
        righe.push_back(testi);
    }
    try {
        // The rows are all converted before the note is touched: if one of them throws,
        // SetFilatiNota is not reached.
        const std::vector<Filato> filati = FilatiDaRighe(righe);
        teliera_.SetFilatiNota(
            filati,
            {codice_->text().trimmed().toStdString(), nome_->text().trimmed().toStdString()},
            tr("Filati della nota"));
    } catch (const Errore& e) {
        errore_->setText(TestoErrore(e));
        return false;
    }
    errore_->clear();
    return true;
}

// Appends a row and pads it: cells past the end of `testi` are created empty, so an empty list
// gives a blank row. Each cell gets an item because AggiornaCampione needs one to hold the icon.
void DialogoFilatiNota::AggiungiRiga(const QStringList& testi) {
    const int r = tabella_->rowCount();
    tabella_->insertRow(r);
    for (int c = 0; c < Colonne; ++c)
        tabella_->setItem(r, c, new QTableWidgetItem(c < testi.size() ? testi[c] : QString()));
    AggiornaCampione(r);
}

void DialogoFilatiNota::AggiornaCampione(int riga) {
    QTableWidgetItem* voce = tabella_->item(riga, ColonnaColore);
    if (!voce)
        return;
    const QSignalBlocker fermo(tabella_); // an icon set is a change of the item too
    const std::optional<uint32_t> rgb = LeggiColoreRGB(voce->text().trimmed().toStdString());
    if (!rgb) {
        // Text that does not read as a colour drops the old swatch, which would otherwise show a
        // colour the cell no longer names.
        voce->setIcon(QIcon());
        return;
    }
    // The swatch follows the table's font: a height of 17 gives a square of 15 pixels.
    const int lato = tabella_->fontMetrics().height() - 2;
    QPixmap campione(lato, lato);
    const ColoreRGB c = ColoreDaRGB(*rgb);
    campione.fill(QColor(c.r, c.g, c.b));
    voce->setIcon(QIcon(campione));
}

} // namespace teliera::demo
