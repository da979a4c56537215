#include "dialogo_impostazioni.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace teliera::demo {

QStringList LetterePredefinite() {
    QStringList lettere;
    for (char c = 'A'; c <= 'Z'; ++c)
        lettere << QString(QChar(c));
    return lettere;
}

QStringList LettereDaTesto(const QString& testo) {
    QStringList lettere;
    // By code point, so that a letter outside the basic plane stays one letter.
    for (const char32_t c : testo.toUcs4()) {
        const QString lettera = QString::fromUcs4(&c, 1);
        if (!lettera.trimmed().isEmpty() && !lettere.contains(lettera, Qt::CaseInsensitive))
            lettere << lettera;
    }
    return lettere;
}

DialogoImpostazioni::DialogoImpostazioni(const Impostazioni& attuali, QWidget* parent)
    : QDialog(parent), lettere_(new QLineEdit(attuali.Lettere.join(QString()))),
      pulsanti_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setWindowTitle(QStringLiteral("Impostazioni"));
    lettere_->setObjectName(QStringLiteral("Lettere"));
    lettere_->setToolTip(QStringLiteral("Ogni carattere è una lettera di colore"));

    auto* predefinite = new QPushButton(QStringLiteral("Da A a Z"));
    connect(predefinite, &QPushButton::clicked, this,
            [this] { lettere_->setText(LetterePredefinite().join(QString())); });
    auto* riga = new QHBoxLayout;
    riga->addWidget(lettere_);
    riga->addWidget(predefinite);

    connect(pulsanti_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lettere_, &QLineEdit::textChanged, this, &DialogoImpostazioni::Controlla);

    auto* forma = new QFormLayout(this);
    forma->addRow(QStringLiteral("Lettere dei colori:"), riga);
    forma->addRow(pulsanti_);
    Controlla();
}

Impostazioni DialogoImpostazioni::Valore() const {
    return {LettereDaTesto(lettere_->text())};
}

void DialogoImpostazioni::Controlla() {
    // With no letter at all no thread entry could be typed.
    pulsanti_->button(QDialogButtonBox::Ok)->setEnabled(!Valore().Lettere.isEmpty());
}

} // namespace teliera::demo
