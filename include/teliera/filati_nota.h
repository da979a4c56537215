#pragma once

#include <teliera/model_export.h>

// What the views take from a note's yarn table: the note first, the settings or the options
// second, so that a note from another machine shows and prints its own yarns.

#include <teliera/fabbisogno.h>
#include <teliera/filato.h>
#include <teliera/wif.h>

#include <cstdint>

namespace teliera {

/// `rgb` (0xRRGGBB) as red, green and blue.
TELIERA_MODEL_EXPORT ColoreRGB ColoreDaRGB(uint32_t rgb);

/// `c` as 0xRRGGBB.
TELIERA_MODEL_EXPORT uint32_t RGBDaColore(ColoreRGB c);

/// The colour of each letter: those of `impostati` (the settings), each letter the table of
/// `nota` gives a colour taking the note's own.
TELIERA_MODEL_EXPORT MappaColori ColoriDellaNota(const Gruppo& nota, MappaColori impostati = {});

/// The colour of each letter for a command: the note's own, each letter `opzioni` gives taking
/// the option's.
TELIERA_MODEL_EXPORT MappaColori ColoriConOpzioni(const Gruppo& nota, const MappaColori& opzioni);

/// The counts and prices of `dati` (the options) completed from the table of `nota`: a letter
/// the options give keeps theirs, any other takes the note's when the table has one.
TELIERA_MODEL_EXPORT DatiFabbisogno FabbisognoDellaNota(const Gruppo& nota, DatiFabbisogno dati);

} // namespace teliera
