/*
 * Shows an article header in a form and builds a new one from the fields when asked. The proposed
 * article is only copied into the widgets, so cancelling leaves the caller's untouched. Browsing
 * for a logo just fills the text field, which can also be typed by hand.
 */
#include "dialogo_articolo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace teliera::demo {

DialogoArticolo::DialogoArticolo(const Articolo& proposto, QWidget* parent)
    : QDialog(parent), codice_(new QLineEdit(proposto.Codice)), nome_(new QLineEdit(proposto.Nome)),
      logo_(new QLineEdit(proposto.Logo)),
      riepilogo_(new QCheckBox(tr("Riepilogo dopo le righe"))) {
    riepilogo_->setObjectName(QStringLiteral("Riepilogo"));
    riepilogo_->setChecked(proposto.Riepilogo);
    setWindowTitle(tr("Scheda articolo"));
    codice_->setObjectName(QStringLiteral("CodiceArticolo"));
    nome_->setObjectName(QStringLiteral("Articolo"));
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setPlaceholderText(tr("nessun logo"));

    auto* sfoglia = new QPushButton(tr("Sfoglia..."));
    connect(sfoglia, &QPushButton::clicked, this, &DialogoArticolo::SfogliaLogo);
    auto* rigaLogo = new QHBoxLayout;
    rigaLogo->addWidget(logo_);
    rigaLogo->addWidget(sfoglia);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The layout belongs to the dialog, so the widgets made above without a parent become its
    // children and are deleted with it.
    auto* forma = new QFormLayout(this);
    forma->addRow(tr("Codice:"), codice_);
    forma->addRow(tr("Articolo:"), nome_);
    forma->addRow(tr("Logo:"), rigaLogo);
    forma->addRow(riepilogo_);
    forma->addRow(pulsanti);
}

Articolo DialogoArticolo::Valore() const {
    // The order follows the members of Articolo, where the code comes last. The name is kept as
    // typed; logo and code lose outer blanks, so blanks alone mean none.
    return {nome_->text(), logo_->text().trimmed(), riepilogo_->isChecked(),
            codice_->text().trimmed()};
}

void DialogoArticolo::SfogliaLogo() {
    const QString scelto = QFileDialog::getOpenFileName(
        this, tr("Logo"), logo_->text(),
        tr("Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tutti i file (*)"));
    // Cancelling gives an empty path, which must not wipe the logo already entered.
    if (!scelto.isEmpty())
        logo_->setText(scelto);
}

} // namespace teliera::demo
