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

/// The colour of each letter's swatch: Stato::Colori (the host's SetColori), each letter the
/// note's yarn table gives a colour taking the note's own.
std::map<std::string, QColor> ColoriCampioni(const Stato& stato);

/// Draws on every row whose letter has a colour in ColoriCampioni a swatch of it in the margin,
/// between the selection marker and the labels: x 16 to 28, a pixel inside the row's grid lines,
/// with a thin grey outline so that a white yarn shows on a white ground.
void DisegnaCampioni(const Stato& stato, PctDraw& canvas);

} // namespace teliera
