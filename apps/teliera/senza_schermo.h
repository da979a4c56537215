#pragma once

// The Qt application that drawing and printing need, on no display.

#include <QGuiApplication>

#include <memory>

namespace teliera::app {

/// A Qt application on the offscreen platform (unless QT_QPA_PLATFORM names another), with a
/// private runtime folder when none is set, and Qt's own notices kept off standard error, so a
/// command still ends in at most one line there. `widget`: an application for widgets.
std::unique_ptr<QGuiApplication> ApplicazioneSenzaSchermo(bool widget);

} // namespace teliera::app
