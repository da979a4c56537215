#pragma once

// A yarn swatch, for the screen and for paper: the colour a row's letter takes and where each
// target puts the swatch. Each target draws it with its own primitive (boxes on the canvas, a
// small picture on a print surface); the two places differ and each is named here.

#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace teliera {

/// The colour of each letter's swatch, in the target's colour type: the host's `ospite`, each
/// letter the yarn table of `nota` (when there is one) gives a colour taking the note's own,
/// turned into a Colore by `daNota`.
template <typename Colore, typename DaNota>
std::map<std::string, Colore> ColoriDeiCampioni(std::map<std::string, Colore> ospite,
                                                const Gruppo* nota, DaNota&& daNota) {
    if (nota)
        for (const auto& [lettera, c] : ColoriDellaNota(*nota))
            ospite[lettera] = daNota(c);
    return ospite;
}

/// The colours of the swatches by letter, in the target's own colour type, looked up row by
/// row: a one-byte letter (nearly all of them) through a table by that byte, with no string
/// comparison; a longer letter through a map. A colour is named by a small index, 0 for none.
template <typename Colore> class Tavolozza {
public:
    /// A palette without colours: every letter gets index 0.
    Tavolozza() : colori_(1) {}

    /// The colours of `colori` (letter → any colour), each turned by `converti` into a Colore.
    template <typename Mappa, typename Converti>
    Tavolozza(const Mappa& colori, Converti&& converti) : colori_(1) {
        for (const auto& [lettera, c] : colori) {
            const auto i = static_cast<uint32_t>(colori_.size());
            colori_.push_back(converti(c));
            if (lettera.size() == 1)
                perByte_[static_cast<unsigned char>(lettera[0])] = i;
            else
                altre_.emplace(lettera, i);
        }
    }

    /// Whether no letter has a colour.
    bool Vuota() const { return colori_.size() == 1; }

    /// The index of `lettera`'s colour; 0 when it has none.
    uint32_t Indice(const std::string& lettera) const {
        if (lettera.size() == 1)
            return perByte_[static_cast<unsigned char>(lettera[0])];
        const auto it = altre_.find(lettera);
        return it == altre_.end() ? 0 : it->second;
    }

    /// The colour of index `i`, which is not 0.
    const Colore& operator[](uint32_t i) const { return colori_[i]; }

private:
    std::vector<Colore> colori_; // entry 0 stands for no colour
    std::array<uint32_t, 256> perByte_{};
    std::map<std::string, uint32_t> altre_;
};

/// The corners of a box, in the canvas's unit.
struct RiquadroCampione {
    /// The left edge.
    float sinistra;
    /// The top edge.
    float alto;
    /// The right edge.
    float destra;
    /// The bottom edge.
    float basso;
};

/// The swatch of a screen row: an outline at x 16 to 28, two pixels inside the row, and the
/// yarn's colour one pixel inside the outline.
struct CampioneSchermo {
    /// The grey outline, so that a white yarn shows on a white ground.
    RiquadroCampione contorno;
    /// The yarn's colour.
    RiquadroCampione interno;
};

/// The red, green and blue of a swatch's outline, on screen and on paper.
inline constexpr std::array<uint8_t, 3> ContornoCampione{128, 128, 128};

/// The swatch of the screen row whose top is `top`, of height `h`.
inline CampioneSchermo CampioneDiSchermo(int64_t top, int64_t h) {
    constexpr int32_t sinistra = 16;
    constexpr int32_t destra = 28;
    const auto alto = static_cast<float>(top + 2);
    const auto basso = static_cast<float>(top + h - 2);
    return CampioneSchermo{{sinistra, alto, destra, basso},
                           {sinistra + 1, alto + 1, destra - 1, basso - 1}};
}

/// The swatch of a row on paper: a picture of `PuntiCampione` pixels across, of side `lato`,
/// whose top left corner is (x, y).
struct CampioneCarta {
    /// The picture's left edge.
    float x;
    /// The picture's top edge.
    float y;
    /// The picture's side.
    float lato;
};

/// Pixels across the paper swatch's picture: its one-pixel outline is a tenth of the swatch,
/// thin on paper and still a pixel on a screen.
inline constexpr int PuntiCampione = 10;

/// The swatch in the square of side `lato` whose top left corner is (x, y): three quarters of
/// the square, centred in it.
inline CampioneCarta CampioneSuCarta(float x, float y, float lato) {
    const float campione = lato * 0.75f;
    const float margine = (lato - campione) / 2;
    return CampioneCarta{x + margine, y + margine, campione};
}

} // namespace teliera
