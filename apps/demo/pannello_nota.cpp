#include "pannello_nota.h"

#include "colori_lettere.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/totali.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <algorithm>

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

// The colour as a small square with a thin outline, so that a white yarn shows.
QIcon Campione(const QColor& colore, int lato) {
    QPixmap p(lato, lato);
    p.fill(QColor(128, 128, 128));
    QPainter(&p).fillRect(1, 1, lato - 2, lato - 2, colore);
    return QIcon(p);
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
      colori_(new QTableWidget(0, 2)), ordine_(new QComboBox), totale_(new QLabel),
      commento_(new QPlainTextEdit), disposizione_(new QLineEdit) {
    lunghezza_->setObjectName(QStringLiteral("Lunghezza"));
    colori_->setObjectName(QStringLiteral("FiliPerColore"));
    colori_->setHorizontalHeaderLabels({QStringLiteral("Colore"), QStringLiteral("Fili")});
    colori_->verticalHeader()->hide();
    colori_->verticalHeader()->setDefaultSectionSize(colori_->fontMetrics().height() + 6);
    colori_->horizontalHeader()->setStretchLastSection(true);
    colori_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    colori_->setSelectionMode(QAbstractItemView::NoSelection);
    ordine_->setObjectName(QStringLiteral("OrdineFili"));
    ordine_->addItems({QStringLiteral("In ordine di apparizione"), QStringLiteral("Per lettera"),
                       QStringLiteral("Per numero di fili")});
    totale_->setObjectName(QStringLiteral("TotaleFili"));
    commento_->setObjectName(QStringLiteral("Commento"));
    commento_->setFixedHeight(commento_->fontMetrics().lineSpacing() * 3 + 12);
    disposizione_->setObjectName(QStringLiteral("Disposizione"));

    auto* forma = new QFormLayout(this);
    forma->setRowWrapPolicy(QFormLayout::WrapAllRows);
    forma->addRow(QStringLiteral("NODUX"), nodux_);
    forma->addRow(QStringLiteral("Sviluppo"), sviluppo_);
    forma->addRow(lunghezza_);
    forma->addRow(QStringLiteral("Fili per colore"), ordine_);
    forma->addRow(colori_);
    forma->addRow(totale_);
    forma->addRow(QStringLiteral("Commento"), commento_);
    forma->addRow(QStringLiteral("Disposizione"), disposizione_);

    connect(&teliera_, &Teliera::Update, this, &PannelloNota::Aggiorna);
    connect(ordine_, &QComboBox::currentIndexChanged, this, &PannelloNota::AggiornaColori);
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
    Imposta(sviluppo_, lunghezza <= SviluppoMostrato
                           ? teliera_.Sviluppo()
                           : QStringLiteral("(troppo lungo per mostrarlo qui)"));
    Imposta(commento_, teliera_.Commento());
    if (disposizione_->text() != teliera_.Disposizione())
        disposizione_->setText(teliera_.Disposizione());
    riempio_ = false;
    AggiornaColori();
}

void PannelloNota::SetColori(const MappaColori& colori) {
    coloriLettere_ = colori;
    AggiornaColori();
}

void PannelloNota::AggiornaColori() {
    colori_->setRowCount(0);
    totale_->clear();
    try {
        TotaliFili fili = teliera_.Vista().GruppoNota()->Totali();
        auto& c = fili.Colori;
        if (ordine_->currentIndex() == 1)
            std::stable_sort(c.begin(), c.end(),
                             [](const auto& a, const auto& b) { return a.Colore < b.Colore; });
        else if (ordine_->currentIndex() == 2)
            std::stable_sort(c.begin(), c.end(),
                             [](const auto& a, const auto& b) { return a.Fili > b.Fili; });
        colori_->setRowCount(static_cast<int>(fili.Colori.size()));
        const int lato = colori_->fontMetrics().height() - 2;
        for (int r = 0; r < colori_->rowCount(); ++r) {
            const TotaleColore& c = fili.Colori[static_cast<std::size_t>(r)];
            const QString lettera = QString::fromStdString(c.Colore);
            auto* voce = new QTableWidgetItem(lettera);
            voce->setIcon(Campione(ColoreLettera(coloriLettere_, lettera), lato));
            colori_->setItem(r, 0, voce);
            auto* n = new QTableWidgetItem(QString::number(c.Fili));
            n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            colori_->setItem(r, 1, n);
        }
        lunghezza_->setText(QStringLiteral("Lunghezza dello sviluppo: %1 fili").arg(fili.Totale));
        totale_->setText(QStringLiteral("Totale: %1 fili").arg(fili.Totale));
    } catch (const Errore& e) {
        lunghezza_->setText(
            QStringLiteral("Lunghezza dello sviluppo: %1").arg(QString::fromStdString(e.what())));
    }
}

} // namespace teliera::demo
