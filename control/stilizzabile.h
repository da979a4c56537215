#pragma once

#include <cstdint>
#include <functional>

class QColor;
class QFont;

namespace teliera {

/// A piece with widgets of its own, which the appearance styles: their background, their font
/// and their places at the design's measures.
class Stilizzabile {
public:
    virtual ~Stilizzabile() = default;

    /// Gives the piece's surface the control's background `sfondo`, resolved from its colour
    /// number.
    virtual void ApplicaSfondo(const QColor& sfondo) = 0;
    /// Gives the piece's text `font`, which the canvas has just taken, and sizes its parts to it
    /// and to the row height `altezzaRiga` measured in it.
    virtual void ApplicaFont(const QFont& font, int16_t altezzaRiga) = 0;
    /// Places and sizes the piece's parts at the design's measures; `scala` turns a measure of the
    /// design, at 96 dots per inch, into the screen's pixels.
    virtual void Disponi(const std::function<int(int)>& scala) = 0;

protected:
    Stilizzabile() = default;
    Stilizzabile(const Stilizzabile&) = default;
    Stilizzabile& operator=(const Stilizzabile&) = default;
};

} // namespace teliera
