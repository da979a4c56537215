#pragma once

#include <teliera/qtplatform_export.h>

#include <QSize>

#include <optional>

namespace teliera {

/// What the control asks of its surroundings: the screen's size and resolution and the host's
/// user mode. One object, so that a test or a tool can set them.
class TELIERA_QTPLATFORM_EXPORT Ambiente {
public:
    /// Size of the screen in pixels: the one set, otherwise the primary screen's (800 × 600 on
    /// the offscreen platform), or 0 × 0 without a screen.
    QSize DimensioniSchermo() const;

    /// Makes the screen look `size` pixels large; std::nullopt goes back to the real screen.
    void SetDimensioniSchermo(std::optional<QSize> size) { schermo_ = size; }

    /// The screen's logical dots per inch: the value set, otherwise the primary screen's, or 96
    /// without a screen. The control's design measures are pixels at 96.
    double PuntiPerPollice() const;

    /// Makes the screen look `dpi` logical dots per inch; std::nullopt goes back to the real
    /// screen.
    void SetPuntiPerPollice(std::optional<double> dpi) { dpi_ = dpi; }

    /// Whether the control runs in a host (true) or sits in a design environment (false).
    bool UserMode() const { return userMode_; }

    /// Sets the user mode; a design environment sets it false.
    void SetUserMode(bool userMode) { userMode_ = userMode; }

private:
    std::optional<QSize> schermo_;
    std::optional<double> dpi_;
    bool userMode_ = true;
};

} // namespace teliera
