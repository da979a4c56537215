#pragma once

#include "dialoghi.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QGridLayout;
class QLineEdit;
class QToolButton;

namespace teliera::demo {

/// The colour letters A to Z, those a new installation allows.
QStringList LetterePredefinite();

/// The colour letters written in `testo`: every character but blanks is one letter, kept as
/// typed; a letter already met, in any letter case, is left out, as the control compares them
/// without regard to case.
QStringList LettereDaTesto(const QString& testo);

/// Asks for the colour of the letter `lettera`, now `attuale`; none on cancel.
using ScegliColore = std::function<std::optional<QColor>(QWidget* parent, const QString& lettera,
                                                         const QColor& attuale)>;

/// The settings of the demo: the colour letters that thread entries may use, each with a swatch
/// of its colour beside it (object name "Colore" followed by the letter), which a click changes.
class DialogoImpostazioni : public QDialog {
    Q_OBJECT

public:
    /// A dialog showing `attuali`, asking for colours through `scegli` (Qt's colour dialog when
    /// empty).
    explicit DialogoImpostazioni(const Impostazioni& attuali, QWidget* parent = nullptr,
                                 ScegliColore scegli = {});

    /// The settings as now chosen: the colours only of the letters in the list.
    Impostazioni Valore() const;

private:
    void Controlla();
    void MostraColori();
    void Colora(QToolButton* campione, const QString& lettera) const;

    QLineEdit* lettere_;
    QGridLayout* campioni_;
    QDialogButtonBox* pulsanti_;
    MappaColori colori_;
    ScegliColore scegli_;
};

} // namespace teliera::demo
