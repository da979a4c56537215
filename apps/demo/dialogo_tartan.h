#pragma once

#include <teliera/tartan.h>

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace teliera::demo {

/// File → Importa threadcount: a tartan threadcount typed or pasted, read again at every change,
/// with the NODUX of its warp and weft or, while it does not read, the line and column where it
/// stops. Importa hands the notes on through Importato.
class DialogoTartan : public QDialog {
    Q_OBJECT

public:
    explicit DialogoTartan(QWidget* parent = nullptr);

    /// The threadcount as it reads now; none while it does not.
    const std::optional<NotaTartan>& Letto() const { return letto_; }

signals:
    /// The user asked for the threadcount read now as the new note.
    void Importato(const teliera::NotaTartan& nota);

private:
    void Leggi();

    QPlainTextEdit* testo_;
    QComboBox* pivot_;
    QLabel* nodux_;
    QPushButton* importa_;
    std::optional<NotaTartan> letto_;
};

} // namespace teliera::demo
