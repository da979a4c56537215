#pragma once

#include "dialoghi.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace teliera::demo {

/// Asks for a row of the diagram or an end number of the expansion to go to, within the note's.
class DialogoPosizione : public QDialog {
    Q_OBJECT

public:
    /// A dialog for a note of `righe` rows and `fili` threads.
    DialogoPosizione(qint32 righe, quint64 fili, QWidget* parent = nullptr);

    /// What the user asked for.
    Posizione Valore() const;

private:
    void Controlla();

    qint32 righe_;
    quint64 fili_;
    QComboBox* tipo_;
    QLineEdit* numero_;
    QPushButton* vai_ = nullptr;
};

} // namespace teliera::demo
