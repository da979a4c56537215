#pragma once

// The colour of each colour letter, as the demo keeps it between runs and hands it to WIF.

#include <teliera/disegno_tessuto.h>
#include <teliera/wif.h>

#include <QColor>
#include <QStringList>

namespace teliera::demo {

/// The colour that a letter stands for: the fabric picture's, so that the swatches, the settings
/// and the fabric agree.
using teliera::ColoreLettera;

/// `colore` as a WIF colour.
ColoreRGB RGB(const QColor& colore);

/// The mapping written as "A=255,0,0" texts, one per letter, in letter order.
QStringList TestiColori(const MappaColori& colori);

/// The mapping of texts written by TestiColori. A text that is not one character, "=" and three
/// numbers 0..255 is left out: the settings file may have been edited by hand.
MappaColori ColoriDaTesti(const QStringList& testi);

} // namespace teliera::demo
