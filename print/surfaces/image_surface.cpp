/*
 * Draws on an in-memory image measured in pixels, whose height can change after drawing has begun.
 * Both the constructor and SetHeight get their image from Nuova, which checks the size and
 * prepares a white page. The painter holds a pointer to the image, so painting must end before the
 * image is replaced or destroyed, and begin again on the new one. The container's unit matters
 * only to the height that is read or set.
 */
#include <teliera/errore.h>
#include <teliera/image_surface.h>

#include <QPainter>

#include <cmath>
#include <string>

namespace teliera {

namespace {

constexpr int PuntiPerMetro96 = 3780; // 96 dpi

} // namespace

QImage ImageSurface::Nuova(int larghezza, int altezza) {
    if (larghezza < 1 || larghezza > LarghezzaMassima || altezza < 1 || altezza > AltezzaMassima)
        throw Errore("Anteprima fuori misura: " + std::to_string(larghezza) + " x " +
                     std::to_string(altezza) + " pixel (al massimo " +
                     std::to_string(LarghezzaMassima) + " x " + std::to_string(AltezzaMassima) +
                     ")");
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    // QImage reports a failed allocation by being null, not by throwing.
    if (immagine.isNull())
        throw Errore("Memoria insufficiente per un'anteprima di " + std::to_string(larghezza) +
                     " x " + std::to_string(altezza) + " pixel");
    // The painter's device takes its dpi from these values, so they are set before painting
    // begins; 96 / 0.0254 is 3779.5, rounded to 3780.
    immagine.setDotsPerMeterX(PuntiPerMetro96);
    immagine.setDotsPerMeterY(PuntiPerMetro96);
    immagine.fill(Qt::white);
    return immagine;
}

ImageSurface::ImageSurface(int larghezza, int altezza, Unit contenitore)
    : QtSurface(Unit::Pixel), contenitore_(contenitore), immagine_(Nuova(larghezza, altezza)) {
    // Painting can start only here, since the base is built before immagine_ exists.
    Inizia(&immagine_);
}

ImageSurface::~ImageSurface() {
    // Members are destroyed before the base that owns the painter, so the painter must let go of
    // the image now.
    Termina();
}

float ImageSurface::Height() const {
    return ScaleY(static_cast<float>(immagine_.height()), Unit::Pixel, contenitore_);
}

void ImageSurface::SetHeight(float altezza) {
    // A fraction of a pixel gets a whole row: 1501 twips are 100.07 pixels and give 101.
    const double pixel = std::ceil(ScaleY(altezza, contenitore_, Unit::Pixel));
    // Written as a negation so that NaN is refused too. The message converts to an integer only
    // values that surely fit one.
    if (!(pixel >= 1 && pixel <= AltezzaMassima))
        throw Errore("Anteprima fuori misura: altezza di " +
                     (std::isfinite(pixel) && std::fabs(pixel) < 1e15
                          ? std::to_string(static_cast<long long>(pixel))
                          : std::string("oltre ogni misura")) +
                     " pixel (al massimo " + std::to_string(AltezzaMassima) + ")");
    const int nuovaAltezza = static_cast<int>(pixel);
    if (nuovaAltezza == immagine_.height())
        return;
    // Allocated before painting ends: if this throws, the old image is still there and still being
    // painted.
    QImage nuova = Nuova(immagine_.width(), nuovaAltezza);
    Termina();
    {
        // The block ends the copying painter before the image is moved. A taller image stays white
        // below the old content, a shorter one loses its bottom rows.
        QPainter copia(&nuova);
        copia.drawImage(0, 0, immagine_);
    }
    immagine_ = std::move(nuova);
    Inizia(&immagine_);
}

} // namespace teliera
