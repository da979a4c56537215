#include "pannello_nota.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/totali.h>

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace teliera::demo {

namespace {

QPlainTextEdit* SolaLettura(const QString& nome, int righe) {
    auto* t = new QPlainTextEdit;
    t->setObjectName(nome);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setWordWrapMode(QTextOption::WrapAnywhere);
    t->setFixedHeight(t->fontMetrics().lineSpacing() * righe + 12);
    return t;
}

void Imposta(QPlainTextEdit* t, const QString& testo) {
    // Left alone when equal, so that the user's cursor and scrolling stay where they are.
    if (t->toPlainText() != testo)
        t->setPlainText(testo);
}

} // namespace

PannelloNota::PannelloNota(Teliera& teliera, QWidget* parent)
    : QWidget(parent), teliera_(teliera), nodux_(SolaLettura(QStringLiteral("NODUX"), 3)),
      lunghezza_(new QLabel), sviluppo_(SolaLettura(QStringLiteral("Sviluppo"), 4)),
      colori_(new QTableWidget(0, 2)), commento_(new QPlainTextEdit), disposizione_(new QLineEdit) {
    lunghezza_->setObjectName(QStringLiteral("Lunghezza"));
    colori_->setObjectName(QStringLiteral("FiliPerColore"));
    colori_->setHorizontalHeaderLabels({tr("Colore"), tr("Fili")});
    colori_->verticalHeader()->hide();
    colori_->verticalHeader()->setDefaultSectionSize(colori_->fontMetrics().height() + 6);
    colori_->horizontalHeader()->setStretchLastSection(true);
    colori_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    colori_->setSelectionMode(QAbstractItemView::NoSelection);
    commento_->setObjectName(QStringLiteral("Commento"));
    commento_->setFixedHeight(commento_->fontMetrics().lineSpacing() * 3 + 12);
    disposizione_->setObjectName(QStringLiteral("Disposizione"));

    auto* forma = new QFormLayout(this);
    forma->setRowWrapPolicy(QFormLayout::WrapAllRows);
    forma->addRow(QStringLiteral("NODUX"), nodux_);
    forma->addRow(tr("Sviluppo"), sviluppo_);
    forma->addRow(lunghezza_);
    forma->addRow(tr("Fili per colore"), colori_);
    forma->addRow(tr("Commento"), commento_);
    forma->addRow(tr("Disposizione"), disposizione_);

    connect(&teliera_, &Teliera::Update, this, &PannelloNota::Aggiorna);
    connect(commento_, &QPlainTextEdit::textChanged, this, [this] {
        if (riempio_)
            return;
        teliera_.SetCommento(commento_->toPlainText());
        emit NotaModificata();
    });
    connect(disposizione_, &QLineEdit::textEdited, this, [this](const QString& testo) {
        teliera_.SetDisposizione(testo);
        emit NotaModificata();
    });
    Aggiorna();
}

void PannelloNota::Aggiorna() {
    riempio_ = true;
    Imposta(nodux_, teliera_.NODUX());
    const GruppoPtr nota = teliera_.Vista().GruppoNota();
    const uint64_t lunghezza = nota->LunghezzaSviluppo();
    Imposta(sviluppo_, lunghezza <= SviluppoMostrato ? teliera_.Sviluppo()
                                                     : tr("(troppo lungo per mostrarlo qui)"));
    Imposta(commento_, teliera_.Commento());
    if (disposizione_->text() != teliera_.Disposizione())
        disposizione_->setText(teliera_.Disposizione());
    riempio_ = false;
    AggiornaColori();
}

void PannelloNota::AggiornaColori() {
    colori_->setRowCount(0);
    try {
        const TotaliFili fili = teliera_.Vista().GruppoNota()->Totali();
        colori_->setRowCount(static_cast<int>(fili.Colori.size()));
        for (int r = 0; r < colori_->rowCount(); ++r) {
            const TotaleColore& c = fili.Colori[static_cast<std::size_t>(r)];
            colori_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(c.Colore)));
            auto* n = new QTableWidgetItem(QString::number(c.Fili));
            n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            colori_->setItem(r, 1, n);
        }
        lunghezza_->setText(tr("Lunghezza dello sviluppo: %1 fili").arg(fili.Totale));
    } catch (const Errore& e) {
        lunghezza_->setText(
            tr("Lunghezza dello sviluppo: %1").arg(QString::fromStdString(e.what())));
    }
}

} // namespace teliera::demo
