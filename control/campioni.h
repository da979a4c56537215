#pragma once

#include <QColor>
#include <QVariantMap>

#include <map>
#include <string>

namespace teliera {

class PctDraw;
struct Stato;

/// The yarn colour of each letter, as the host gives them: letter → a colour number 0x00BBGGRR
/// or a QColor. Raises Errore for any other value, an invalid colour or an empty letter.
std::map<std::string, QColor> LeggiColori(const QVariantMap& colori);

/// Draws on every row whose letter has a colour in Stato::Colori a swatch of it in the margin,
/// between the selection marker and the labels: x 16 to 28, a pixel inside the row's grid lines,
/// with a thin grey outline so that a white yarn shows on a white ground.
void DisegnaCampioni(const Stato& stato, PctDraw& canvas);

} // namespace teliera
