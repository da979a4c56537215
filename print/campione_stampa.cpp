// A yarn swatch on any surface: a small picture, since the surfaces draw lines and pictures but
// fill no areas, given the dots per metre that make its natural size the swatch's.

#include "campione_stampa.h"

#include "campione.h"

#include <QPainter>

namespace teliera {

void StampaCampione(Surface& Dest, const MappaColori& colori, const std::string& lettera, float x,
                    float y, float lato) {
    const auto c = colori.find(lettera);
    if (c == colori.end() || lato <= 0)
        return;
    const CampioneCarta campione = CampioneSuCarta(x, y, lato);
    const double metri = Dest.ScaleX(campione.lato, Dest.ScaleMode(), Unit::Himetric) / 100000.0;
    if (metri <= 0)
        return;
    QImage img(PuntiCampione, PuntiCampione, QImage::Format_RGB32);
    img.fill(QColor(ContornoCampione[0], ContornoCampione[1], ContornoCampione[2]));
    {
        QPainter p(&img);
        p.fillRect(1, 1, PuntiCampione - 2, PuntiCampione - 2,
                   QColor(c->second.r, c->second.g, c->second.b));
    }
    const int perMetro = static_cast<int>(PuntiCampione / metri + 0.5);
    img.setDotsPerMeterX(perMetro);
    img.setDotsPerMeterY(perMetro);
    Dest.PaintPicture(img, campione.x, campione.y);
}

} // namespace teliera
