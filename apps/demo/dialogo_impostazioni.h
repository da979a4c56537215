#pragma once

#include "dialoghi.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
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

/// Asks for a colour under the title `titolo`, starting from `attuale`; none on cancel.
using ScegliColore = std::function<std::optional<QColor>(QWidget* parent, const QString& titolo,
                                                         const QColor& attuale)>;

/// Asks for a font, starting from `attuale`; none on cancel.
using ScegliFont = std::function<std::optional<QFont>(QWidget* parent, const QFont& attuale)>;

/// The settings of the demo: the colour letters that thread entries may use, each with a swatch
/// of its colour beside it (object name "Colore" followed by the letter), which a click changes;
/// and the control's appearance: a font button ("Font"), swatches of the background and
/// foreground colours ("BackColor", "ForeColor"), the border ("BorderStyle") and its look
/// ("Appearance"), with "AspettoPredefinito" going back to the control's defaults.
class DialogoImpostazioni : public QDialog {
    Q_OBJECT

public:
    /// A dialog showing `attuali`, asking for colours through `scegli` and for the font through
    /// `scegliFont` (Qt's colour and font dialogs when empty).
    explicit DialogoImpostazioni(const Impostazioni& attuali, QWidget* parent = nullptr,
                                 ScegliColore scegli = {}, ScegliFont scegliFont = {});

    /// The settings as now chosen: the colours only of the letters in the list.
    Impostazioni Valore() const;

private:
    void Controlla();
    void MostraColori();
    void Colora(QToolButton* campione, const QString& lettera) const;
    QToolButton* CampioneAspetto(const QString& nome, const QString& titolo,
                                 quint32 AspettoControllo::*membro);
    void MostraAspetto();

    QLineEdit* lettere_;
    QGridLayout* campioni_;
    QDialogButtonBox* pulsanti_;
    MappaColori colori_;
    ScegliColore scegli_;
    ScegliFont scegliFont_;
    AspettoControllo aspetto_;
    QToolButton* font_;
    QToolButton* sfondo_;
    QToolButton* testo_;
    QComboBox* bordo_;
    QComboBox* rilievo_;
};

} // namespace teliera::demo
