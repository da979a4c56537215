/*
 * Lists the recovery copies and records which one the user picked and what to do with it. The rows
 * follow the order of `copie`, so a row number is also the index into that vector, both for the
 * buttons and in the result. Scegli stores the choice and accepts the dialog; Close rejects it
 * without storing one. The dialog itself opens, restores and deletes nothing.
 */
#include "dialogo_recupero.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace teliera::demo {

DialogoRecupero::DialogoRecupero(const std::vector<FileRecupero>& copie, QWidget* parent)
    : QDialog(parent), elenco_(new QListWidget(this)) {
    setWindowTitle(tr("Recupero delle note"));
    auto* testo = new QLabel(tr("Queste note non erano state salvate quando Teliera si è chiusa "
                                "senza preavviso:"),
                             this);
    testo->setWordWrap(true);
    elenco_->setObjectName(QStringLiteral("Copie"));
    for (const FileRecupero& f : copie) {
        const QString nota =
            f.Originale.isEmpty() ? tr("Senza titolo") : QDir::toNativeSeparators(f.Originale);
        // Both texts go in with one pass of arg, so a "%1" within a path is left alone.
        elenco_->addItem(QStringLiteral("%1 — %2").arg(
            QLocale().toString(f.Ora.toLocalTime(), QLocale::ShortFormat), nota));
    }
    elenco_->setCurrentRow(0);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    const auto pulsante = [&](const QString& nome, const QString& testo,
                              SceltaRecupero::Azione azione) {
        QPushButton* p = pulsanti->addButton(testo, QDialogButtonBox::ActionRole);
        p->setObjectName(nome);
        // The action is captured by value, since the handler outlives the call that made the
        // button.
        connect(p, &QPushButton::clicked, this, [this, azione] { Scegli(azione); });
        return p;
    };
    pulsante(QStringLiteral("Ripristina"), tr("Ripristina"), SceltaRecupero::Azione::Ripristina)
        ->setDefault(true);
    QPushButton* originale = pulsante(QStringLiteral("ApriOriginale"), tr("Apri l'originale"),
                                      SceltaRecupero::Azione::ApriOriginale);
    pulsante(QStringLiteral("Elimina"), tr("Elimina"), SceltaRecupero::Azione::Elimina);
    // A note never saved has no original to open.
    const auto aggiorna = [this, originale, copie] {
        const int riga = elenco_->currentRow();
        originale->setEnabled(riga >= 0 && !copie[std::size_t(riga)].Originale.isEmpty());
    };
    connect(elenco_, &QListWidget::currentRowChanged, this, aggiorna);
    // Row 0 was selected before the signal was connected, so the button's first state is set by
    // hand.
    aggiorna();
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(testo);
    layout->addWidget(elenco_);
    layout->addWidget(pulsanti);
}

void DialogoRecupero::Scegli(SceltaRecupero::Azione azione) {
    // With an empty list there is no current row, and -1 must not become an index.
    if (elenco_->currentRow() < 0)
        return;
    scelta_ = SceltaRecupero{std::size_t(elenco_->currentRow()), azione};
    accept();
}

} // namespace teliera::demo
