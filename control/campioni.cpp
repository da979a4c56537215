/*
 * Checks the host's letter colours, combines them with the note's own yarns into a palette, and
 * paints the rows' swatches from it. A full redraw builds the palette before its walk, collects
 * one index per row from it, and passes both to DisegnaCampioni once the rows are drawn. Indices
 * therefore only make sense with the palette they came from.
 */
#include "campioni.h"

#include "stato.h"

#include <teliera/colori.h>
#include <teliera/errore.h>
#include <teliera/pct_draw.h>

#include <algorithm>
#include <array>
#include <span>

namespace teliera {

namespace {

// Must stay even: each row adds two boxes, so an odd size would step past the equality test that
// flushes the batch.
constexpr std::size_t Lotto = 1024;

} // namespace

std::map<std::string, QColor> LeggiColori(const QVariantMap& colori) {
    std::map<std::string, QColor> out;
    for (auto it = colori.begin(); it != colori.end(); ++it) {
        const QVariant& v = it.value();
        const std::string lettera = it.key().toStdString();
        QColor c;
        if (v.typeId() == QMetaType::QColor) {
            c = v.value<QColor>();
        } else if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::Bool) {
            // Strings and bools are kept out because toLongLong would convert them too, "255" or
            // true becoming a number. A rejected value leaves the colour invalid, which raises the
            // error below.
            bool ok = false;
            const qlonglong numero = v.toLongLong(&ok);
            if (ok && numero >= 0 && numero <= 0xFFFFFF)
                c = ColoreDaNumero(static_cast<uint32_t>(numero));
        }
        if (lettera.empty() || !c.isValid())
            throw Errore("SetColori: colore non valido per \"" + lettera + "\"");
        out.emplace(lettera, c.toRgb());
    }
    return out;
}

std::map<std::string, QColor> ColoriCampioni(const Stato& s) {
    return ColoriDeiCampioni(s.Colori, s.GruppoNota.get(),
                             [](const ColoreRGB& c) { return QColor(c.r, c.g, c.b); });
}

Tavolozza<QRgb> TavolozzaCampioni(const Stato& s) {
    return Tavolozza<QRgb>(ColoriCampioni(s), [](const QColor& c) { return c.rgba(); });
}

void DisegnaCampioni(const Stato& s, const Tavolozza<QRgb>& tavolozza,
                     std::span<const uint32_t> colori, PctDraw& canvas) {
    const int64_t h = s.AltezzaRiga;
    if (tavolozza.Vuota() || h < 5)
        return;
    // The boxes go to the canvas in batches small enough to stay in the cache.
    std::array<BoxOp, Lotto> riquadri;
    std::size_t pronti = 0;
    const QRgb contorno = qRgb(ContornoCampione[0], ContornoCampione[1], ContornoCampione[2]);
    // The shorter of the two bounds the loop; a negative count becomes 0 before the unsigned cast.
    const auto righe =
        std::min<std::size_t>(colori.size(), std::size_t(std::max(s.ConteggioFili, 0)));
    for (std::size_t k = 0; k < righe; ++k) {
        const uint32_t colore = colori[k];
        if (colore == 0)
            continue;
        // TopRiga counts rows from 1, so colori[0] belongs to row 1.
        const CampioneSchermo c = CampioneDiSchermo(s.TopRiga(static_cast<int32_t>(k + 1)), h);
        riquadri[pronti++] = BoxOp{c.contorno.sinistra, c.contorno.alto, c.contorno.destra,
                                   c.contorno.basso, contorno};
        riquadri[pronti++] = BoxOp{c.interno.sinistra, c.interno.alto, c.interno.destra,
                                   c.interno.basso, tavolozza[colore]};
        if (pronti == Lotto) {
            canvas.Boxes(riquadri);
            pronti = 0;
        }
    }
    canvas.Boxes(std::span(riquadri).first(pronti));
}

} // namespace teliera
