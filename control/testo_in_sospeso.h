#pragma once

#include <QObject>

#include <functional>

namespace teliera {

class PannelloFilo;
class PannelloGruppo;

/// Watches the panels for text typed and not yet saved, so that a host can save it (or ask)
/// before it writes, prints or closes the note: the text would otherwise go unseen.
class TestoInSospeso final : public QObject {
public:
    /// Calls `cambiato` with the new state each time it changes.
    TestoInSospeso(PannelloFilo& filo, PannelloGruppo& gruppo, std::function<void(bool)> cambiato);

    /// Whether an open panel holds text the user typed since it was filled or saved.
    bool Presente() const;
    /// Reads the state again, after anything that may have filled, saved or hidden a panel.
    void Ricontrolla();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    PannelloFilo& filo_;
    PannelloGruppo& gruppo_;
    std::function<void(bool)> cambiato_;
    bool ultimo_ = false;
};

} // namespace teliera
