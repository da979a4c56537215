#pragma once

// The private section that Teliera adds to the WIF files it writes, so that a note comes back
// with its groups; other programs skip a section they do not know. Each datum is one key: a
// new one joins with a field here, a line in VociSezioneTeliera and one in LeggiSezioneTeliera.

#include "ini.h"

#include <teliera/articolo.h>
#include <teliera/filato.h>
#include <teliera/info_nota.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teliera {

/// The section's name, as [CONTENTS] declares it.
inline constexpr std::string_view SezioneTeliera = "TELIERA";

/// What the section holds.
struct DatiTeliera {
    /// The note in NODUX, under Ordito= or Trama= after the side the file gives.
    std::optional<std::string> nodux;
    /// The note's yarn table, under TabellaFilati=; empty for none.
    std::vector<Filato> filati;
    /// The note's article, under Articolo=; empty for none.
    Articolo articolo;
};

/// The key=value lines of the section, in the order they are written.
std::vector<std::pair<std::string, std::string>> VociSezioneTeliera(const DatiTeliera& dati,
                                                                    OrditoTramaEnum lato);

/// The section read back: keys it does not know are skipped. Raises Errore, saying why, for a
/// Versione other than 1 or a key given twice, since then the data cannot be trusted.
DatiTeliera LeggiSezioneTeliera(const SezioneIni& sezione, OrditoTramaEnum lato);

} // namespace teliera
