// A yarn swatch on any surface: a small picture, since the surfaces draw lines and pictures but
// fill no areas, given the dots per metre that make its natural size the swatch's.

#include "campione_stampa.h"

#include <QPainter>

namespace teliera {

namespace {

// Pixels across the picture: its one-pixel outline is a tenth of the swatch, thin on paper
// and still a pixel on a screen.
constexpr int Punti = 10;

} // namespace

void StampaCampione(Surface& Dest, const MappaColori& colori, const std::string& lettera, float x,
                    float y, float lato) {
    const auto c = colori.find(lettera);
    if (c == colori.end() || lato <= 0)
        return;
    const float campione = lato * 0.75f;
    const double metri = Dest.ScaleX(campione, Dest.ScaleMode(), Unit::Himetric) / 100000.0;
    if (metri <= 0)
        return;
    QImage img(Punti, Punti, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    {
        QPainter p(&img);
        p.fillRect(1, 1, Punti - 2, Punti - 2, QColor(c->second.r, c->second.g, c->second.b));
    }
    const int perMetro = static_cast<int>(Punti / metri + 0.5);
    img.setDotsPerMeterX(perMetro);
    img.setDotsPerMeterY(perMetro);
    const float margine = (lato - campione) / 2;
    Dest.PaintPicture(img, x + margine, y + margine);
}

} // namespace teliera
