#include "campioni.h"

#include "stato.h"

#include <teliera/colori.h>
#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/pct_draw.h>

#include <array>
#include <optional>
#include <span>

namespace teliera {

namespace {

constexpr int32_t SinistraCampione = 16;
constexpr int32_t DestraCampione = 28;
const QColor ColoreContorno(128, 128, 128);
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
    std::map<std::string, QColor> colori = s.Colori;
    if (s.GruppoNota)
        for (const auto& [lettera, c] : ColoriDellaNota(*s.GruppoNota))
            colori[lettera] = QColor(c.r, c.g, c.b);
    return colori;
}

void DisegnaCampioni(const Stato& s, PctDraw& canvas) {
    const int64_t h = s.AltezzaRiga;
    const std::map<std::string, QColor> mappa = ColoriCampioni(s);
    if (mappa.empty() || h < 5)
        return;
    // Letters are nearly always one byte: a table by that byte finds a row's colour with no
    // string comparison; longer letters go through the map.
    std::array<std::optional<QRgb>, 256> perByte{};
    for (const auto& [lettera, c] : mappa)
        if (lettera.size() == 1)
            perByte[static_cast<unsigned char>(lettera[0])] = c.rgba();
    const auto trova = [&](const std::string& lettera) -> std::optional<QRgb> {
        if (lettera.size() == 1)
            return perByte[static_cast<unsigned char>(lettera[0])];
        const auto it = mappa.find(lettera);
        return it == mappa.end() ? std::nullopt : std::optional<QRgb>(it->second.rgba());
    };
    // The boxes go to the canvas in batches small enough to stay in the cache.
    std::array<BoxOp, Lotto> riquadri;
    std::size_t pronti = 0;
    const QRgb contorno = ColoreContorno.rgba();
    // The threads lie apart in memory and the layout has long left them: ask for the letter of
    // one a few rows ahead, so that a long note waits for several at once.
    constexpr int32_t Anticipo = 16;
    for (int32_t riga = 1; riga <= s.ConteggioFili; ++riga) {
        if (riga + Anticipo <= s.ConteggioFili)
            if (const Filo* avanti =
                    s.TabellaFili[static_cast<std::size_t>(riga + Anticipo)].Filo.get())
                __builtin_prefetch(&avanti->Colore());
        const FiloPtr& f = s.TabellaFili[static_cast<std::size_t>(riga)].Filo;
        if (!f)
            continue;
        const std::optional<QRgb> colore = trova(f->Colore());
        if (!colore)
            continue;
        const int64_t top = s.TopRiga(riga);
        const auto alto = static_cast<float>(top + 2);
        const auto basso = static_cast<float>(top + h - 2);
        riquadri[pronti++] = BoxOp{SinistraCampione, alto, DestraCampione, basso, contorno};
        riquadri[pronti++] =
            BoxOp{SinistraCampione + 1, alto + 1, DestraCampione - 1, basso - 1, *colore};
        if (pronti == Lotto) {
            canvas.Boxes(riquadri);
            pronti = 0;
        }
    }
    canvas.Boxes(std::span(riquadri).first(pronti));
}

} // namespace teliera
