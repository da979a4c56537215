#pragma once

#include <teliera/model_export.h>

#include <teliera/piano_orditura.h>

#include <string>
#include <utility>
#include <vector>

namespace teliera {

/// The inputs and the figures of `piano` as the mill reads them, each a label and its value
/// ("Cantra", "600 rocche"), the formula of the metres per bobbin among them, in the order the
/// command and the floor sheet show them.
TELIERA_MODEL_EXPORT std::vector<std::pair<std::string, std::string>>
IngressiOrditura(const PianoOrditura& piano);

/// The name of section `s` as the plan calls it: "Sezione 3", or "Subbio 3" on beams.
TELIERA_MODEL_EXPORT std::string NomeSezione(const PianoOrditura& piano, const SezioneOrditura& s);

/// The lines that describe section `s` of `piano`: its ends and width, its colour order, and
/// its creel ("A 340, B 238"), or that it shares the creel of an earlier one ("stessa cantra della
/// sezione 1").
TELIERA_MODEL_EXPORT std::vector<std::string> DescriviSezione(const PianoOrditura& piano,
                                                              const SezioneOrditura& s);

/// The bobbins of the creel of `s`, "A 340, B 238", colours in the note's order.
TELIERA_MODEL_EXPORT std::string RoccheSezione(const PianoOrditura& piano,
                                               const SezioneOrditura& s);

/// The plan as CSV: the header sezione,primo,ultimo,fili,larghezza_cm,colore,rocche and one row
/// per section (or beam) and colour it has bobbins of, colours in the note's order, the width with
/// one decimal and empty when unknown, a colour quoted when CSV needs it.
TELIERA_MODEL_EXPORT std::string CsvOrditura(const PianoOrditura& piano);

/// `v` with one decimal and a decimal point, whatever the locale.
TELIERA_MODEL_EXPORT std::string UnDecimaleOrditura(double v);

} // namespace teliera
