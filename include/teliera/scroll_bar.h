#pragma once

#include <teliera/qtplatform_export.h>

#include <QScrollBar>

namespace teliera {

/// A scroll bar that refuses a value outside its range with an error, where Qt's own bar
/// would clamp it and move the view anyway. The user moves it as any Qt bar; code goes through
/// Value and SetValue.
class TELIERA_QTPLATFORM_EXPORT ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    /// A bar of `orientation` with the range 0..0, outside the focus chain.
    ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    /// The bar's value.
    int Value() const { return value(); }
    /// Moves the bar to `v`. Raises Errore, leaving the bar as it is, when `v` lies outside
    /// Min..Max, or differs from the value while the bar is disabled (its range then counts as
    /// empty).
    void SetValue(int v);

    /// The least value.
    int Min() const { return minimum(); }
    /// The greatest value.
    int Max() const { return maximum(); }
    /// Sets the greatest value; a value above it comes down to it, as the view does.
    void SetMax(int v) { setMaximum(v); }

    /// Sets the steps of an arrow click and of a click on the track.
    void SetSteps(int piccolo, int grande);
};

} // namespace teliera
