#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>

#include <QImage>
#include <QImageWriter>

#include <string_view>

namespace teliera {

namespace {

// Qt's PNG writer takes the zlib level from the quality: (100 - quality) * 9 / 91.
constexpr int LivelloPNG = 80;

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

} // namespace teliera

namespace teliera {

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
    QImageWriter scrittore(&uscita, "png");
    scrittore.setQuality(LivelloPNG);
    if (!scrittore.write(immagine))
        throw Errore("impossibile scrivere il PNG: " + scrittore.errorString().toStdString());
}

} // namespace teliera
