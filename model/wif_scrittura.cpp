// Writing a note as the warp or weft of a WIF 1.1 text.

#include "wif_teliera.h"

#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>
#include <teliera/wif.h>

#include <ctime>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace teliera {

namespace {

// Colours far apart from each other, so that the letters of a note stay told apart in the
// weaving program. Their lower-case muted forms (half the value plus 64) are all distinct too,
// which is why the greys are not at 128 or 64, where that form would meet another entry.
constexpr ColoreRGB BASE[26] = {{230, 25, 75},   {60, 180, 75},   {255, 225, 25},  {0, 130, 200},
                                {245, 130, 48},  {145, 30, 180},  {70, 240, 240},  {240, 50, 230},
                                {210, 245, 60},  {250, 190, 212}, {0, 128, 128},   {220, 190, 255},
                                {170, 110, 40},  {255, 250, 200}, {128, 0, 0},     {170, 255, 195},
                                {128, 128, 0},   {255, 215, 180}, {0, 0, 128},     {100, 100, 100},
                                {255, 255, 255}, {0, 0, 0},       {192, 192, 192}, {96, 96, 96},
                                {255, 99, 71},   {46, 139, 87}};

ColoreRGB Smorzato(ColoreRGB c) {
    return {uint8_t(c.r / 2 + 64), uint8_t(c.g / 2 + 64), uint8_t(c.b / 2 + 64)};
}

// Length in bytes of the UTF-8 character that starts at byte i; a stray byte stands alone.
std::size_t LunghezzaCarattere(std::string_view s, std::size_t i) {
    const std::size_t n = LeggiUTF8(s, i).byte;
    return n ? n : 1;
}

std::string Oggi() {
    const std::time_t adesso = std::time(nullptr);
    std::tm tm{};
    localtime_r(&adesso, &tm);
    char testo[64];
    const std::size_t n = std::strftime(testo, sizeof testo, "%B %d, %Y", &tm);
    return std::string(testo, n);
}

void Riga(std::string& out, std::string_view chiave, std::string_view valore) {
    out += chiave;
    out += '=';
    out += valore;
    out += "\r\n";
}

void Intestazione(std::string& out, std::string_view nome) {
    if (!out.empty())
        out += "\r\n";
    out += '[';
    out += nome;
    out += "]\r\n";
}

} // namespace

ColoreRGB ColoreStandard(std::string_view lettera) {
    if (lettera.size() == 1 && lettera[0] >= 'A' && lettera[0] <= 'Z')
        return BASE[lettera[0] - 'A'];
    if (lettera.size() == 1 && lettera[0] >= 'a' && lettera[0] <= 'z')
        return Smorzato(BASE[lettera[0] - 'a']);
    uint32_t h = 0;
    for (const char c : lettera)
        h = h * 31 + static_cast<unsigned char>(c);
    const ColoreRGB c = BASE[h % 26];
    return {uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2)};
}

namespace {

// The private section of `nota`; none, and `motivo` says why, when it could not be read back.
std::optional<DatiTeliera> DatiPrivati(const Gruppo& nota, std::string& motivo) {
    DatiTeliera dati{nota.ToNODUX(), nota.Filati(), nota.Articolo()};
    if (dati.nodux->find(';') == std::string::npos)
        return dati;
    motivo = "la NODUX della nota contiene ';', che un file WIF legge come inizio di un commento";
    return std::nullopt;
}

// ScriviWIF, `motivo` set when the section asked for is left out.
std::string Scrivi(const Gruppo& nota, OrditoTramaEnum lato, const MappaColori& colori,
                   std::string_view data, bool sezioneTeliera, std::string& motivo) {
    const std::string nomeFili = lato == OrditoTramaEnum::trama ? "WEFT" : "WARP";
    // A character takes at most four bytes: a longer expansion has too many threads for certain
    // and is not built at all.
    const auto troppi = [] {
        return Errore("WIF: la nota ha piu' di " + std::to_string(LimiteFiliWIF) + " fili");
    };
    if (nota.LunghezzaSviluppo() > 4 * uint64_t(LimiteFiliWIF))
        throw troppi();
    const std::string sviluppo = nota.Sviluppo();

    // Palette entries numbered in order of first use; voci[t] is the entry of thread t + 1.
    std::vector<std::string_view> lettere;
    std::vector<std::size_t> usi;
    std::unordered_map<std::string_view, int32_t> numeri;
    std::vector<int32_t> voci;
    voci.reserve(sviluppo.size());
    for (std::size_t i = 0; i < sviluppo.size();) {
        const std::string_view lettera(sviluppo.data() + i, LunghezzaCarattere(sviluppo, i));
        i += lettera.size();
        auto [it, nuova] = numeri.try_emplace(lettera, int32_t(lettere.size() + 1));
        if (nuova) {
            lettere.push_back(lettera);
            usi.push_back(0);
        }
        ++usi[it->second - 1];
        voci.push_back(it->second);
    }
    if (voci.size() > LimiteFiliWIF)
        throw troppi();
    int32_t predefinita = 0; // the most used entry; the first used of those that tie
    for (std::size_t k = 0; k < usi.size(); ++k)
        if (predefinita == 0 || usi[k] > usi[predefinita - 1])
            predefinita = int32_t(k + 1);
    const bool righeColori = voci.size() > (predefinita ? usi[predefinita - 1] : 0);

    std::string out;
    out.reserve(256 + voci.size() * 12);
    Intestazione(out, "WIF");
    Riga(out, "Version", "1.1");
    Riga(out, "Date", data.empty() ? Oggi() : std::string(data));
    Riga(out, "Developers", "Teliera");
    Riga(out, "Source Program", "Teliera");

    Intestazione(out, "CONTENTS");
    Riga(out, "COLOR PALETTE", "true");
    if (!lettere.empty())
        Riga(out, "COLOR TABLE", "true");
    Riga(out, nomeFili, "true");
    if (righeColori)
        Riga(out, nomeFili + " COLORS", "true");
    const std::optional<DatiTeliera> privati =
        sezioneTeliera ? DatiPrivati(nota, motivo) : std::nullopt;
    if (privati)
        Riga(out, SezioneTeliera, "true");

    Intestazione(out, "COLOR PALETTE");
    Riga(out, "Entries", std::to_string(lettere.size()));
    Riga(out, "Range", "0,255");

    if (!lettere.empty()) {
        const MappaColori propri = ColoriConOpzioni(nota, colori);
        Intestazione(out, "COLOR TABLE");
        for (std::size_t k = 0; k < lettere.size(); ++k) {
            const auto dato = propri.find(std::string(lettere[k]));
            const ColoreRGB c = dato != propri.end() ? dato->second : ColoreStandard(lettere[k]);
            Riga(out, std::to_string(k + 1),
                 std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        }
    }

    Intestazione(out, nomeFili);
    Riga(out, "Threads", std::to_string(voci.size()));
    if (predefinita)
        Riga(out, "Color", std::to_string(predefinita));

    if (righeColori) {
        Intestazione(out, nomeFili + " COLORS");
        for (std::size_t t = 0; t < voci.size(); ++t)
            if (voci[t] != predefinita)
                Riga(out, std::to_string(t + 1), std::to_string(voci[t]));
    }
    if (privati) {
        Intestazione(out, SezioneTeliera);
        for (const auto& [chiave, valore] : VociSezioneTeliera(*privati, lato))
            Riga(out, chiave, valore);
    }
    return out;
}

} // namespace

std::string ScriviWIF(const Gruppo& nota, OrditoTramaEnum lato, const MappaColori& colori,
                      std::string_view data, bool sezioneTeliera) {
    std::string motivo;
    return Scrivi(nota, lato, colori, data, sezioneTeliera, motivo);
}

WIFScritto ScriviWIFConSezione(const Gruppo& nota, OrditoTramaEnum lato, const MappaColori& colori,
                               std::string_view data) {
    WIFScritto scritto;
    scritto.testo = Scrivi(nota, lato, colori, data, true, scritto.senzaSezione);
    return scritto;
}

} // namespace teliera
