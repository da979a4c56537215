#pragma once

// Figures and fields as the text commands write them: no locale, a decimal point.

#include <string>

namespace teliera::app {

/// `v` with `decimali` decimals and a decimal point, whatever the locale.
std::string Decimali(double v, int decimali = 1);

} // namespace teliera::app
