#pragma once

// The recording surfaces with the pictures they are handed kept too, as digests: a swatch that
// changes colour must show.

#include <teliera/recording_surface.h>

#include <QCryptographicHash>
#include <QImage>

#include <string>
#include <vector>

namespace test {

template <typename Base> class ConImmagini : public Base {
public:
    using Base::Base;

    /// One digest per picture drawn, in order.
    std::vector<std::string> immagini;

protected:
    void DisegnaImmagine(const QImage& picture, float x, float y, float larghezza,
                         float altezza) override {
        const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
        const QByteArray byte(reinterpret_cast<const char*>(img.constBits()),
                              static_cast<qsizetype>(img.sizeInBytes()));
        immagini.push_back(
            std::to_string(img.width()) + "x" + std::to_string(img.height()) + " " +
            QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex().toStdString());
        Base::DisegnaImmagine(picture, x, y, larghezza, altezza);
    }
};

using StampanteRegistrata = ConImmagini<teliera::RecordingPrinter>;
using RiquadroRegistrato = ConImmagini<teliera::RecordingPictureBox>;

} // namespace test
