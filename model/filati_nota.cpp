/*
 * Joins the yarn table on a note's root with values the caller holds, the order of writing
 * deciding which side wins: the note's colours replace presets, options replace the note's
 * colours, and yarn counts and prices already given stay.
 */
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>

namespace teliera {

// 0xFF8000 splits into 255, 128 and 0; each cast drops the bits above its byte.
ColoreRGB ColoreDaRGB(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb)};
}

uint32_t RGBDaColore(ColoreRGB c) {
    return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

MappaColori ColoriDellaNota(const Gruppo& nota, MappaColori impostati) {
    for (const Filato& f : nota.Filati())
        if (f.Colore)
            impostati[f.Lettera] = ColoreDaRGB(*f.Colore);
    return impostati;
}

MappaColori ColoriConOpzioni(const Gruppo& nota, const MappaColori& opzioni) {
    MappaColori colori = ColoriDellaNota(nota);
    for (const auto& [lettera, colore] : opzioni)
        colori[lettera] = colore;
    return colori;
}

DatiFabbisogno FabbisognoDellaNota(const Gruppo& nota, DatiFabbisogno dati) {
    for (const Filato& f : nota.Filati()) {
        if (f.Titolo)
            dati.Titoli.emplace(f.Lettera, *f.Titolo); // a letter already given keeps its own
        if (f.Prezzo)
            dati.Prezzi.emplace(f.Lettera, *f.Prezzo);
    }
    return dati;
}

} // namespace teliera
