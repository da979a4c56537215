#pragma once

// The note that the reading benchmarks read and write, at any size, and what they ask of
// pugixml, the parser they compare with.

#include <teliera/model.h>

#include <pugixml.hpp>

#include <string>

namespace bench {

// Escapes and CDATA resolved, blank texts kept: what the note reader needs of a parser.
constexpr unsigned int OpzioniPugixml =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_fragment;

// A note of `voci` entries in groups of 1,000 items, each group repeated twice and holding
// every 50th item as a nested group of 5 entries.
inline teliera::GruppoPtr NotaDiVoci(int voci) {
    using namespace teliera;
    auto root = Gruppo::Nuovo();
    root->SetCommento("Ordito di prova & misura");
    GruppoPtr g;
    int inGruppo = 0;
    for (int i = 0; i < voci;) {
        if (!g || inGruppo == 1000) {
            g = Gruppo::Nuovo();
            g->SetRipetizione(2);
            root->AggiungiGruppo(g);
            inGruppo = 0;
        }
        ++inGruppo;
        if (i % 50 == 49) {
            auto sotto = Gruppo::Nuovo();
            sotto->SetRipetizione(3);
            sotto->SetDescrizione("cimosa");
            for (int k = 0; k < 5; ++k, ++i)
                sotto->AggiungiNuovoFilo(static_cast<int16_t>(1 + k), std::string(1, 'V' + k));
            g->AggiungiGruppo(sotto);
        } else {
            g->AggiungiNuovoFilo(static_cast<int16_t>(1 + i % 40),
                                 std::string(1, static_cast<char>('A' + i % 20)));
            ++i;
        }
    }
    return root;
}

// A note whose XML is about `mb` megabytes.
inline teliera::GruppoPtr NotaDiMB(double mb) {
    const std::size_t campione = NotaDiVoci(10000)->ToXML().size();
    return NotaDiVoci(static_cast<int>(mb * 1e6 / static_cast<double>(campione) * 10000));
}

} // namespace bench
