#pragma once

#include "dialoghi.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;

namespace teliera::demo {

/// Lists the copies of notes left by windows that are gone, each with its time and the file it
/// belongs to, and asks what to do with the one selected.
class DialogoRecupero : public QDialog {
    Q_OBJECT

public:
    /// A dialog on `copie`, the newest selected.
    explicit DialogoRecupero(const std::vector<FileRecupero>& copie, QWidget* parent = nullptr);

    /// The choice made; none when the dialog was closed without one.
    const std::optional<SceltaRecupero>& Valore() const { return scelta_; }

private:
    void Scegli(SceltaRecupero::Azione azione);

    QListWidget* elenco_;
    std::optional<SceltaRecupero> scelta_;
};

} // namespace teliera::demo
