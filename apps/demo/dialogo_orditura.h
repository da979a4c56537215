#pragma once

#include <teliera/piano_orditura.h>
#include <teliera/wif.h>

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSettings;
class QTableWidget;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class Dialoghi;

/// Strumenti → Piano di orditura: how the note on the control goes onto the warping machine,
/// section by section (or beam by beam), figured again at every change of the inputs and at
/// every Update. The inputs are kept in the settings; the plan is copied as CSV, printed and
/// exported as PDF through the floor sheet.
class DialogoOrditura : public QDialog {
    Q_OBJECT

public:
    /// A dialog over `teliera`'s note that keeps its inputs in `impostazioni`, asks through
    /// `dialoghi` and prints the swatches of `colori()`; all must outlive it.
    DialogoOrditura(Teliera& teliera, QSettings& impostazioni, Dialoghi& dialoghi,
                    std::function<MappaColori()> colori, QWidget* parent = nullptr);

    /// Figures the plan again from the inputs and the note.
    void Calcola();

    /// The plan shown, as CSV; empty while the inputs do not make one.
    QString Csv() const;

private:
    /// The inputs, each kept in the settings as it is typed.
    QFormLayout* Modulo();
    /// Close, and the buttons that copy, print and export the plan.
    QDialogButtonBox* Pulsanti();
    void Stampa();
    void EsportaPdf();

    Teliera& teliera_;
    QSettings& impostazioni_;
    Dialoghi& dialoghi_;
    std::function<MappaColori()> colori_;
    QLineEdit* cantra_;
    QLineEdit* fili_;
    QLineEdit* lunghezza_;
    QLineEdit* sfrido_;
    QLineEdit* riduzione_;
    QLineEdit* altezza_;
    QLineEdit* subbi_;
    QCheckBox* diretta_;
    QTableWidget* tabella_;
    QLabel* errore_;
    std::optional<PianoOrditura> piano_;
};

} // namespace teliera::demo
