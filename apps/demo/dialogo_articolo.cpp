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
    : QDialog(parent), nome_(new QLineEdit(proposto.Nome)), logo_(new QLineEdit(proposto.Logo)),
      riepilogo_(new QCheckBox(QStringLiteral("Riepilogo dopo le righe"))) {
    riepilogo_->setObjectName(QStringLiteral("Riepilogo"));
    riepilogo_->setChecked(proposto.Riepilogo);
    setWindowTitle(QStringLiteral("Scheda articolo"));
    nome_->setObjectName(QStringLiteral("Articolo"));
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setPlaceholderText(QStringLiteral("nessun logo"));

    auto* sfoglia = new QPushButton(QStringLiteral("Sfoglia..."));
    connect(sfoglia, &QPushButton::clicked, this, &DialogoArticolo::SfogliaLogo);
    auto* rigaLogo = new QHBoxLayout;
    rigaLogo->addWidget(logo_);
    rigaLogo->addWidget(sfoglia);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* forma = new QFormLayout(this);
    forma->addRow(QStringLiteral("Articolo:"), nome_);
    forma->addRow(QStringLiteral("Logo:"), rigaLogo);
    forma->addRow(riepilogo_);
    forma->addRow(pulsanti);
}

Articolo DialogoArticolo::Valore() const {
    return {nome_->text(), logo_->text().trimmed(), riepilogo_->isChecked()};
}

void DialogoArticolo::SfogliaLogo() {
    const QString scelto = QFileDialog::getOpenFileName(
        this, QStringLiteral("Logo"), logo_->text(),
        QStringLiteral("Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tutti i file (*)"));
    if (!scelto.isEmpty())
        logo_->setText(scelto);
}

} // namespace teliera::demo
