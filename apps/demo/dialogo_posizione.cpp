/*
 * Lets the user pick a kind of position and type its number, with Ok enabled only for a number in
 * range. Controlla runs at each change of either field and holds the only check; Valore just reads
 * the fields, so its result counts after the dialog was accepted.
 */
#include "dialogo_posizione.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace teliera::demo {

DialogoPosizione::DialogoPosizione(qint32 righe, quint64 fili, QWidget* parent)
    : QDialog(parent), righe_(righe), fili_(fili), tipo_(new QComboBox(this)),
      numero_(new QLineEdit(this)) {
    setWindowTitle(tr("Vai al filo"));
    tipo_->setObjectName(QStringLiteral("Tipo"));
    tipo_->addItem(tr("Riga (1-%1)").arg(righe));
    tipo_->addItem(tr("Filo dell'ordito (1-%1)").arg(fili));
    numero_->setObjectName(QStringLiteral("Numero"));
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    vai_ = pulsanti->button(QDialogButtonBox::Ok);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this] { Controlla(); });
    connect(numero_, &QLineEdit::textChanged, this, [this] { Controlla(); });
    auto* forma = new QFormLayout(this);
    forma->addRow(tr("Vai a:"), tipo_);
    forma->addRow(tr("Numero:"), numero_);
    forma->addRow(pulsanti);
    Controlla();
}

Posizione DialogoPosizione::Valore() const {
    // Entry 1 of the list is the warp thread, in the order the constructor adds them. Text that is
    // no number would give 0.
    return {tipo_->currentIndex() == 1, numero_->text().trimmed().toULongLong()};
}

void DialogoPosizione::Controlla() {
    bool ok = false;
    const quint64 n = numero_->text().trimmed().toULongLong(&ok);
    // With 24 rows and 480 threads, 100 is refused as a row and accepted as a thread.
    const quint64 massimo = tipo_->currentIndex() == 1 ? fili_ : quint64(righe_);
    vai_->setEnabled(ok && n >= 1 && n <= massimo);
}

} // namespace teliera::demo
