#pragma once

#include "dialoghi.h"

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QLineEdit;

namespace teliera::demo {

/// The colour letters A to Z, those a new installation allows.
QStringList LetterePredefinite();

/// The colour letters written in `testo`: every character but blanks is one letter, kept as
/// typed; a letter already met, in any letter case, is left out, as the control compares them
/// without regard to case.
QStringList LettereDaTesto(const QString& testo);

/// The settings of the demo: the colour letters that thread entries may use.
class DialogoImpostazioni : public QDialog {
    Q_OBJECT

public:
    /// A dialog showing `attuali`.
    explicit DialogoImpostazioni(const Impostazioni& attuali, QWidget* parent = nullptr);

    /// The settings as now chosen.
    Impostazioni Valore() const;

private:
    void Controlla();

    QLineEdit* lettere_;
    QDialogButtonBox* pulsanti_;
};

} // namespace teliera::demo
