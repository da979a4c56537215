#pragma once

#include <teliera/tartan.h>

#include <QDialog>
#include <QImage>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace teliera::demo {

/// File → Importa threadcount: a tartan threadcount typed or pasted, read again at every change,
/// with the NODUX of its warp and weft and a swatch of the fabric in 2/2 twill or, while it does
/// not read, the line and column where it stops. Importa hands the notes on through Importato.
class DialogoTartan : public QDialog {
    Q_OBJECT

public:
    explicit DialogoTartan(QWidget* parent = nullptr);

    /// The threadcount as it reads now; none while it does not.
    const std::optional<NotaTartan>& Letto() const { return letto_; }

    /// The swatch of the threadcount's fabric in 2/2 twill, in the codes' colours; null while
    /// the threadcount does not read.
    const QImage& Campione() const { return campione_; }

signals:
    /// The user asked for the threadcount read now as the new note.
    void Importato(const teliera::NotaTartan& nota);

private:
    void Leggi();

    QPlainTextEdit* testo_;
    QComboBox* pivot_;
    QLabel* nodux_;
    QLabel* tessuto_;
    QPushButton* importa_;
    std::optional<NotaTartan> letto_;
    QImage campione_;
};

} // namespace teliera::demo
