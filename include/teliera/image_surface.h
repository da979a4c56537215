#pragma once

#include <teliera/print_export.h>

#include <teliera/qt_surface.h>

namespace teliera {

/// A picture box over an image that grows: the preview a host shows in a scroll area. It
/// measures in pixels at 96 dpi on a white ground; its Height is read and set in the unit of
/// its container.
class TELIERA_PRINT_EXPORT ImageSurface : public QtSurface, public PictureBox {
public:
    /// Largest width of the image, in pixels.
    static constexpr int LarghezzaMassima = 32767;
    /// Largest height of the image, in pixels.
    static constexpr int AltezzaMassima = 200000;

    /// A white box `larghezza` × `altezza` pixels inside a container measuring in `contenitore`.
    /// Raises Errore outside the bounds or when the image cannot be allocated.
    ImageSurface(int larghezza, int altezza, Unit contenitore = Unit::Pixel);
    ~ImageSurface() override;

    float ScaleWidth() const override { return static_cast<float>(immagine_.width()); }
    float ScaleHeight() const override { return static_cast<float>(immagine_.height()); }
    float Height() const override;
    /// Resizes the image, keeping what is drawn; raises Errore past AltezzaMassima or when the
    /// image cannot be allocated, and then keeps the old one.
    void SetHeight(float altezza) override;
    Unit ContainerScaleMode() const override { return contenitore_; }

    /// What is drawn so far.
    const QImage& Immagine() const { return immagine_; }

private:
    static QImage Nuova(int larghezza, int altezza);

    Unit contenitore_;
    QImage immagine_;
};

} // namespace teliera
