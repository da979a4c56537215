#pragma once

#include "dialoghi.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace teliera::demo {

/// Asks for the article header of a printout: the article's code and name and an optional logo
/// file; and
/// whether a summary of the note ends it.
class DialogoArticolo : public QDialog {
    Q_OBJECT

public:
    /// A dialog filled with `proposto`.
    explicit DialogoArticolo(const Articolo& proposto, QWidget* parent = nullptr);

    /// What the user typed; the logo path without blanks around it.
    Articolo Valore() const;

private:
    void SfogliaLogo();

    QLineEdit* codice_;
    QLineEdit* nome_;
    QLineEdit* logo_;
    QCheckBox* riepilogo_;
};

} // namespace teliera::demo
