#pragma once

// The command that lays a note out on the warping machine.

#include "comando.h"

#include <teliera/piano_orditura.h>
#include <teliera/wif.h>

#include <optional>
#include <string>
#include <vector>

namespace teliera::app {

/// What `teliera orditura` was asked.
struct OpzioniOrditura {
    std::vector<std::string_view> file;
    DatiOrditura dati;
    bool csv = false;
    /// The floor sheet's PDF, with the article in its header and the colours of the letters.
    std::optional<std::string> uscita;
    std::string articolo;
    MappaColori colori;
};

/// teliera orditura [FILE] --cantra C [--fili N] [--lunghezza M] [--sfrido PCT]
/// [--riduzione FILI_PER_CM | --altezza CM] [--diretta [--subbi B]] [--csv]
/// [-o PIANO.pdf [--articolo TESTO] [--colori A=r,g,b,...]]: the sections (or beams) of the
/// warp and their creels, as a table, as CSV, or as the floor sheet in PDF.
void EseguiOrditura(Argomenti argomenti, std::string& uscita);

/// Writes the floor sheet that `o` asks for (o.uscita set). In teliera it hands the whole command
/// to the drawing program, which prints it.
void StampaOrdituraPdf(Argomenti argomenti, const OpzioniOrditura& o, std::string& uscita);

} // namespace teliera::app
