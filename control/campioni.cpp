#include "campioni.h"

#include "stato.h"

#include <teliera/colori.h>
#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/pct_draw.h>

#include <utility>
#include <vector>

namespace teliera {

namespace {

constexpr int32_t SinistraCampione = 16;
constexpr int32_t DestraCampione = 28;
const QColor ColoreContorno(128, 128, 128);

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
    // A note holds few letters: a short list, told apart by their first byte mostly, finds a
    // row's colour faster than the map's string comparisons do.
    const std::vector<std::pair<std::string, QColor>> colori(mappa.begin(), mappa.end());
    const bool pochi = colori.size() <= 16;
    const auto trova = [&](const std::string& lettera) -> const QColor* {
        if (!pochi) {
            const auto it = mappa.find(lettera);
            return it == mappa.end() ? nullptr : &it->second;
        }
        for (const auto& [l, c] : colori)
            if (l.size() == lettera.size() && l[0] == lettera[0] && l == lettera)
                return &c;
        return nullptr;
    };
    for (int32_t riga = 1; riga <= s.ConteggioFili; ++riga) {
        const FiloPtr& f = s.TabellaFili[static_cast<std::size_t>(riga)].Filo;
        if (!f)
            continue;
        const QColor* colore = trova(f->Colore());
        if (!colore)
            continue;
        const int64_t top = s.TopRiga(riga);
        const auto alto = static_cast<float>(top + 2);
        const auto basso = static_cast<float>(top + h - 2);
        canvas.Box(SinistraCampione, alto, DestraCampione, basso, ColoreContorno);
        canvas.Box(SinistraCampione + 1, alto + 1, DestraCampione - 1, basso - 1, *colore);
    }
}

} // namespace teliera
