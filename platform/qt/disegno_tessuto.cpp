// The fabric picture, written straight into the image's rows: at every pixel a mask of the
// weave's row picks the warp's pixel or the weft's, so the inner loop has no branch and the
// compiler can vectorise it.

#include <teliera/disegno_tessuto.h>
#include <teliera/errore.h>

#include <vector>

namespace teliera {

namespace {

// The brightness across a thread `scala` pixels wide, at its pixel `i`: 1 on the thread's
// crown, about three quarters at its edges.
double Luce(int i, int scala) {
    if (scala < ScalaOmbreggiata)
        return 1;
    const double d = double(2 * i + 1 - scala) / scala;
    return 1 - 0.28 * d * d;
}

QRgb Ombra(QRgb c, double luce) {
    const auto scala = [&](int v) { return static_cast<int>(v * luce + 0.5); };
    return qRgb(scala(qRed(c)), scala(qGreen(c)), scala(qBlue(c)));
}

} // namespace

QColor ColoreLettera(const MappaColori& colori, const std::string& lettera) {
    const auto it = colori.find(lettera);
    const ColoreRGB c = it != colori.end() ? it->second : ColoreStandard(lettera);
    return QColor(c.r, c.g, c.b);
}

int ScalaCheEntra(std::size_t fili, std::size_t trame, int scala) {
    // In floating point: threads up to the reader's limit squared fit a double exactly enough.
    const double pixel = static_cast<double>(fili) * static_cast<double>(trame);
    while (scala > 1 && pixel * scala * scala > static_cast<double>(LimitePixelTessuto))
        --scala;
    return scala;
}

QImage DisegnaTessuto(const Tessuto& tessuto, const MappaColori& colori, int scala) {
    if (scala < 1 || scala > ScalaMassimaTessuto)
        throw Errore("scala di " + std::to_string(scala) + " pixel per filo: si va da 1 a " +
                     std::to_string(ScalaMassimaTessuto));
    const int64_t largo = static_cast<int64_t>(tessuto.Fili()) * scala;
    const int64_t alto = static_cast<int64_t>(tessuto.Trame()) * scala;
    if (largo * alto > LimitePixelTessuto)
        throw Errore("il tessuto di " + std::to_string(largo) + " x " + std::to_string(alto) +
                     " pixel e' troppo grande (al massimo " + std::to_string(LimitePixelTessuto) +
                     " pixel)");
    QImage immagine(static_cast<int>(largo), static_cast<int>(alto), QImage::Format_RGB32);
    if (immagine.isNull())
        throw Errore("memoria insufficiente per il tessuto di " + std::to_string(largo) + " x " +
                     std::to_string(alto) + " pixel");

    const auto s = static_cast<std::size_t>(scala);
    // Each colour shaded at each pixel across a thread.
    std::vector<QRgb> ombre(tessuto.Colori().size() * s);
    for (std::size_t c = 0; c < tessuto.Colori().size(); ++c) {
        const QRgb base = ColoreLettera(colori, tessuto.Colori()[c]).rgb();
        for (int i = 0; i < scala; ++i)
            ombre[c * s + static_cast<std::size_t>(i)] = Ombra(base, Luce(i, scala));
    }
    // A warp thread looks the same on every pixel row it shows on: its pixels once, across.
    const auto w = static_cast<std::size_t>(largo);
    std::vector<QRgb> ordito(w);
    for (std::size_t f = 0; f < tessuto.Fili(); ++f)
        for (std::size_t i = 0; i < s; ++i)
            ordito[f * s + i] = ombre[tessuto.Ordito()[f] * s + i];
    // For each pick of the weave's repeat, all ones where the warp shows.
    const Armatura& armatura = tessuto.Intreccio();
    std::vector<std::vector<QRgb>> maschere(static_cast<std::size_t>(armatura.Trame()));
    for (int t = 0; t < armatura.Trame(); ++t) {
        const auto riga = armatura.Riga(t);
        auto& m = maschere[static_cast<std::size_t>(t)];
        m.resize(w);
        for (std::size_t f = 0; f < tessuto.Fili(); ++f) {
            const QRgb tutto = riga[f % riga.size()] ? ~QRgb(0) : QRgb(0);
            for (std::size_t i = 0; i < s; ++i)
                m[f * s + i] = tutto;
        }
    }

    for (std::size_t t = 0; t < tessuto.Trame(); ++t) {
        const QRgb* m = maschere[t % maschere.size()].data();
        const QRgb* o = ordito.data();
        for (std::size_t j = 0; j < s; ++j) {
            const QRgb trama = ombre[tessuto.Trama()[t] * s + j];
            auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(static_cast<int>(t * s + j)));
            for (std::size_t x = 0; x < w; ++x)
                riga[x] = (o[x] & m[x]) | (trama & ~m[x]);
        }
    }
    return immagine;
}

} // namespace teliera
