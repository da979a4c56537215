/*
 * A scroll bar that starts with the empty range 0 to 0, takes no keyboard focus and throws on a
 * value out of range, where QScrollBar would silently clamp it.
 */
#include <teliera/errore.h>
#include <teliera/scroll_bar.h>

#include <string>

namespace teliera {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setRange(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void ScrollBar::SetValue(int v) {
    // Tested first, so setting the current value again is accepted even while disabled.
    if (v == value())
        return;
    if (!isEnabled() || v < minimum() || v > maximum())
        throw Errore("ScrollBar: valore " + std::to_string(v) + " fuori dall'intervallo " +
                     (isEnabled() ? std::to_string(minimum()) + ".." + std::to_string(maximum())
                                  : std::string("vuoto")));
    setValue(v);
}

void ScrollBar::SetSteps(int piccolo, int grande) {
    setSingleStep(piccolo);
    setPageStep(grande);
}

} // namespace teliera
