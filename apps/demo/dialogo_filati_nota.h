#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

/// Strumenti → Filati della nota: the note's own yarns, a row per letter (letter, name, colour
/// with its swatch, count, supplier code, price per kilogram) and its article. Applying them is
/// one undo step of the control; what does not read is said under the table and nothing changes.
class DialogoFilatiNota : public QDialog {
    Q_OBJECT

public:
    /// A dialog over `teliera`'s note, which must outlive it.
    explicit DialogoFilatiNota(Teliera& teliera, QWidget* parent = nullptr);

    /// Fills the rows from the note: its yarns, then a row for each letter of the note that has
    /// none.
    void Carica();

    /// Gives the note the yarns of the rows as one step; false, with the reason shown, when a
    /// row does not read.
    bool Applica();

private:
    void AggiungiRiga(const QStringList& testi);
    void AggiornaCampione(int riga);

    Teliera& teliera_;
    QTableWidget* tabella_;
    QLineEdit* codice_;
    QLineEdit* nome_;
    QLabel* errore_;
};

} // namespace teliera::demo
