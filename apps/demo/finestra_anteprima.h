#pragma once

#include <QDialog>
#include <QImage>

namespace teliera::demo {

/// The print preview: the picture box the note was printed on, in a scroll area.
class FinestraAnteprima : public QDialog {
    Q_OBJECT

public:
    /// A window showing `anteprima` at its own size.
    explicit FinestraAnteprima(const QImage& anteprima, QWidget* parent = nullptr);
};

} // namespace teliera::demo
