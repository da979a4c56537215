#pragma once

#include <QSize>

#include <optional>

namespace teliera {

/// What the control asks of its surroundings: the screen's size and the host's user mode. One
/// object, so that a test or a tool can set both.
class Ambiente {
public:
    /// Size of the screen in pixels: the one set, otherwise the primary screen's (800 × 600 on
    /// the offscreen platform), or 0 × 0 without a screen.
    QSize DimensioniSchermo() const;

    /// Makes the screen look `size` pixels large; std::nullopt goes back to the real screen.
    void SetDimensioniSchermo(std::optional<QSize> size) { schermo_ = size; }

    /// Whether the control runs in a host (true) or sits in a design environment (false).
    bool UserMode() const { return userMode_; }

    /// Sets the user mode; a design environment sets it false.
    void SetUserMode(bool userMode) { userMode_ = userMode; }

private:
    std::optional<QSize> schermo_;
    bool userMode_ = true;
};

} // namespace teliera
