#pragma once

// The colour of each colour letter, as the demo keeps it between runs and hands it to WIF.

#include <teliera/wif.h>

#include <QColor>
#include <QString>
#include <QStringList>

namespace teliera::demo {

/// The colour that `lettera` stands for: its own in `colori`, else the one WIF writing gives a
/// letter without one (ColoreStandard).
QColor ColoreLettera(const MappaColori& colori, const QString& lettera);

/// `colore` as a WIF colour.
ColoreRGB RGB(const QColor& colore);

/// The mapping written as "A=255,0,0" texts, one per letter, in letter order.
QStringList TestiColori(const MappaColori& colori);

/// The mapping of texts written by TestiColori. A text that is not one character, "=" and three
/// numbers 0..255 is left out: the settings file may have been edited by hand.
MappaColori ColoriDaTesti(const QStringList& testi);

} // namespace teliera::demo
