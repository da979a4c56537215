#pragma once

// Figures as the interface's locale writes them: thousands grouped, its decimal sign, and a
// weight in grams or, past a kilogram, in kilograms.

#include <QString>

#include <cstdint>

namespace teliera::demo {

/// `n` with its thousands grouped ("3.400" in Italian).
QString Intero(uint64_t n);

/// `v` with `decimali` decimals and its thousands grouped ("3.780,0").
QString Decimale(double v, int decimali = 1);

/// A weight of `grammi`: "126,0 g", or past 1,000 g in kilograms, "7,61 kg".
QString Peso(double grammi);

} // namespace teliera::demo
