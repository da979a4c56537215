#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>

#include <QImage>
#include <QSysInfo>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>
#include <string_view>

namespace teliera {

namespace {

// What the PNG callbacks need: where the bytes go, and why the writing stopped.
struct Png {
    QIODevice* uscita;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char motivo[200] = {};
};

void Guasto(png_structp png, png_const_charp messaggio) {
    auto* stato = static_cast<Png*>(png_get_error_ptr(png));
    std::snprintf(stato->motivo, sizeof stato->motivo, "%s", messaggio);
    png_longjmp(png, 1);
}

void Avviso(png_structp, png_const_charp) {}

void ScriviByte(png_structp png, png_bytep dati, png_size_t quanti) {
    auto* stato = static_cast<Png*>(png_get_io_ptr(png));
    if (stato->uscita->write(reinterpret_cast<const char*>(dati), qint64(quanti)) != qint64(quanti))
        png_error(png, "scrittura non riuscita");
}

void Svuota(png_structp) {}

// The rows of `righe` (RGB32 or RGBA8888) as a PNG. libpng reports a failure by a long jump
// back here, so this frame holds nothing that needs destroying.
bool ScriviRighe(Png& stato, const QImage& righe, bool alfa) {
    png_structp png = stato.png;
    png_infop info = stato.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &stato, ScriviByte, Svuota);
    png_set_IHDR(png, info, png_uint_32(righe.width()), png_uint_32(righe.height()), 8,
                 alfa ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (righe.dotsPerMeterX() > 0 && righe.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(righe.dotsPerMeterX()),
                     png_uint_32(righe.dotsPerMeterY()), PNG_RESOLUTION_METER);
    // One filter and a fast level: a diagram's rows mostly repeat the row above, which "up"
    // turns into zeros, and trying every filter on every row is most of the time otherwise.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    if (!alfa) {
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            png_set_bgr(png);
            png_set_filler(png, 0, PNG_FILLER_AFTER);
        } else {
            png_set_filler(png, 0, PNG_FILLER_BEFORE);
        }
    }
    for (int y = 0; y < righe.height(); ++y)
        png_write_row(png, righe.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

DispositivoFile::DispositivoFile(ScritturaFile& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DispositivoFile::writeData(const char* dati, qint64 quanti) {
    if (errore_)
        return -1;
    try {
        file_.Scrivi(std::string_view(dati, std::size_t(quanti)));
        return quanti;
    } catch (const std::exception& e) {
        // Qt code called us: the failure waits for Conferma instead of crossing it.
        errore_ = e.what();
        setErrorString(QString::fromStdString(*errore_));
        return -1;
    }
}

void DispositivoFile::ControllaScritture() const {
    if (errore_)
        throw Errore(*errore_);
}

void DispositivoFile::Conferma() {
    close();
    ControllaScritture();
    file_.Conferma();
}

void ScriviConDispositivo(const std::string& percorso,
                          const std::function<void(QIODevice& uscita)>& scrivi) {
    ScritturaFile file(percorso);
    DispositivoFile dispositivo(file);
    try {
        scrivi(dispositivo);
    } catch (const Errore&) {
        // A writer that gave up because the device refused a write: the device says why.
        dispositivo.ControllaScritture();
        throw;
    }
    dispositivo.Conferma();
}

void ScriviPNG(QIODevice& uscita, const QImage& immagine) {
    if (immagine.isNull())
        throw Errore("impossibile scrivere il PNG: l'immagine e' vuota");
    Png png{&uscita};
    png.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &png, Guasto, Avviso);
    if (!png.png)
        throw std::bad_alloc();
    png.info = png_create_info_struct(png.png);
    const bool alfa = immagine.hasAlphaChannel();
    // Opaque pictures go as they are in memory, blue, green, red and a spare byte per pixel;
    // libpng drops the spare byte and swaps the order.
    const QImage righe =
        immagine.convertToFormat(alfa ? QImage::Format_RGBA8888 : QImage::Format_RGB32);
    const bool scritto = png.info && ScriviRighe(png, righe, alfa);
    png_destroy_write_struct(&png.png, png.info ? &png.info : nullptr);
    if (!scritto)
        throw Errore("impossibile scrivere il PNG" +
                     (png.motivo[0] ? ": " + std::string(png.motivo) : std::string()));
}

} // namespace teliera
