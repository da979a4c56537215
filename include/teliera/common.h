#pragma once

#include <teliera/print_export.h>

/// The shared text utilities of printing: text at a point with an optional font, alignment and
/// line ends; a text fitted to a width with an ellipsis; a font copy; the two comparisons.

#include <teliera/surface.h>

#include <QFont>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace teliera {

/// A text position, as StampaTesto returns it.
struct TELIERA_PRINT_EXPORT Punto {
    /// CurrentX after printing, in the surface's unit.
    int32_t X = 0;
    /// CurrentY after printing, in the surface's unit.
    int32_t Y = 0;
    /// Same X and same Y.
    friend bool operator==(const Punto&, const Punto&) = default;
};

/// The optional font values of StampaTesto; each one given is set on the surface's font for the
/// time of the call.
struct TELIERA_PRINT_EXPORT FontStampa {
    /// The font family.
    std::optional<std::string> FontName{};
    /// The font size, in points.
    std::optional<double> FontSize{};
    /// Bold or not.
    std::optional<bool> FontBold{};
    /// Italic or not.
    std::optional<bool> FontItalic{};
    /// Underlined or not.
    std::optional<bool> FontUnderline{};
    /// Struck through or not.
    std::optional<bool> FontStrikethrough{};
};

/// Alignment of StampaTesto on its X.
enum Allineamento : int32_t { Sinistra = 0, Destra = 1, Centrato = 2 };

/// Prints `Testo` on `Dest` at (X, Y) (−1: the current CurrentX, CurrentY), aligned on X, in
/// the surface's font changed by `font`; its lines (split at CR LF) stand under each other at
/// the aligned x, each cut with "…" at the surface's right edge; then moves down `ACapo` text
/// lines. Failing steps are skipped; the surface's font is always given back. Returns the text
/// position after printing, rounded half to even.
TELIERA_PRINT_EXPORT Punto StampaTesto(std::string_view Testo, Surface& Dest, float X = -1,
                                       float Y = -1, int16_t ACapo = 0,
                                       int32_t Allineamento = Sinistra,
                                       const FontStampa& font = {});

/// `Testo` unchanged when it is at most `Larghezza` wide on `Dest`; otherwise its longest start
/// (whole characters) that fits with "…" after it, followed by "…"; "…" alone when not even
/// that fits. The empty text, and a text the surface cannot measure, come back unchanged.
TELIERA_PRINT_EXPORT std::string AdattaTesto(Surface& Dest, std::string_view Testo,
                                             float Larghezza);

/// A new font with the attributes of `f`: bold, italic, name, size, strikethrough, underline and
/// weight.
TELIERA_PRINT_EXPORT QFont CopiaFont(const QFont& f);

/// The larger of a and b: a when a > b, otherwise b (b on equal values).
template <typename T> constexpr T Massimo(const T& a, const T& b) {
    return a > b ? a : b;
}

/// The smaller of a and b: b when a > b, otherwise a (a on equal values).
template <typename T> constexpr T Minimo(const T& a, const T& b) {
    return a > b ? b : a;
}

} // namespace teliera
