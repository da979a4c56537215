#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

class QKeyEvent;

namespace teliera {

class Operazioni;
class PctDraw;
struct Stato;

/// A panel's text box with a key-down handler of its own, which runs after the control's.
struct CasellaConTasti {
    /// The text box.
    const QObject* Casella = nullptr;
    /// The handler's name in the log, for an error it lets through.
    const char* Nome = "";
    /// The handler; it sets `KeyCode` to 0 for a key it uses up.
    std::function<void(int16_t& KeyCode, int16_t Shift)> KeyDown;
};

/// Key preview: one event filter on the control and on every widget inside it gives the
/// control the first look at each key pressed there, whichever part has the focus. The
/// control's own handling runs first, then the handler of the panel's text box that got the
/// key; a key either of them uses up never reaches the widget. A key the widget leaves alone
/// travels up through its parents, and is not looked at again on the way.
class Tastiera : public QObject {
public:
    /// Watches `controllo` and everything inside it, now and added later; a key that one of
    /// `caselle` got goes on to its handler.
    Tastiera(QWidget& controllo, Stato& stato, PctDraw& canvas,
             std::vector<CasellaConTasti> caselle, Operazioni& operazioni);

    /// The control's key down: the arrow and paging keys move the current thread or, with the
    /// group panel shown, step from group to group; Enter opens or saves a panel; Escape closes
    /// one; Delete deletes the current thread. `KeyCode` is 0 for a key used up. The
    /// modifiers in `Shift` change nothing.
    void Teliera_KeyDown(int16_t& KeyCode, int16_t Shift);

    /// The control's typed character: those of Enter (13) and Escape (27) are used up, set to 0,
    /// so that no text box takes them.
    static void Teliera_KeyPress(int16_t& KeyAscii);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Whether the undo or redo key `tasto` in `oggetto` is to reach the host's shortcut.
    bool AnnullaDellOspite(QObject* oggetto, const QKeyEvent& tasto) const;
    void Osserva(QObject* oggetto);
    bool Tasto(QObject* oggetto, QEvent* evento);

    Stato& s_;
    PctDraw& canvas_;
    std::vector<CasellaConTasti> caselle_;
    Operazioni& op_;
    // The key on its way up from the widget that got it, and the parent it goes to next.
    const QEvent* inViaggio_ = nullptr;
    const QObject* prossimo_ = nullptr;
};

} // namespace teliera
