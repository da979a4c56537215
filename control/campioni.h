#pragma once

#include "campione.h"

#include <QColor>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <span>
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

/// ColoriCampioni as the canvas's colours, looked up by each row's letter.
Tavolozza<QRgb> TavolozzaCampioni(const Stato& stato);

/// Draws on every row whose colour index in `colori` (row 1 first, as the redraw's walk gave
/// them from `tavolozza`) is not 0 a swatch of it in the margin, between the selection marker
/// and the labels, where CampioneDiSchermo places it.
void DisegnaCampioni(const Stato& stato, const Tavolozza<QRgb>& tavolozza,
                     std::span<const uint32_t> colori, PctDraw& canvas);

} // namespace teliera
