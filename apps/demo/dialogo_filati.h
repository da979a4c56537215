#pragma once

#include <teliera/fabbisogno.h>

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QSettings;
class QTableWidget;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

/// The warp that the yarn calculation's inputs kept in `impostazioni` describe; none while they
/// are not all valid. The printout's summary figures its yarn table from them.
std::optional<DatiFabbisogno> DatiFilati(const QSettings& impostazioni);

/// Strumenti → Calcolo filati: the yarn the note on the control needs as a warp, per colour
/// and in all, figured again at every change of the inputs and at every Update, its figures in
/// the interface's locale. The inputs are kept in the settings; the table is copied as
/// tab-separated text.
class DialogoFilati : public QDialog {
    Q_OBJECT

public:
    /// A dialog over `teliera`'s note that keeps its inputs in `impostazioni`; both must outlive
    /// it.
    DialogoFilati(Teliera& teliera, QSettings& impostazioni, QWidget* parent = nullptr);

    /// Figures the table again from the inputs and the note.
    void Calcola();

    /// The table as text: a line per row, header and total included, fields separated by tabs.
    QString Testo() const;

private:
    void AvvisaColoriAssenti(const DatiFabbisogno& dati);

    Teliera& teliera_;
    QSettings& impostazioni_;
    QLineEdit* lunghezza_;
    QLineEdit* fili_;
    QLineEdit* sfrido_;
    QLineEdit* titoli_;
    QTableWidget* tabella_;
    QLabel* spiegazione_;
    QLabel* errore_;
};

} // namespace teliera::demo
