#pragma once

// A Qt device over ScritturaFile, for the writers that take a QIODevice (the PDF engine, the
// image writers): they do not report a failed write themselves, the device does.

#include <teliera/scrittura_file.h>

#include <QIODevice>

#include <functional>
#include <optional>
#include <string>

class QImage;

namespace teliera {

/// A write-only device whose bytes go to a ScritturaFile. The first failure is kept (later
/// writes are refused) and raised again by Conferma(), so nothing a writer ignores is lost.
class DispositivoFile : public QIODevice {
public:
    /// Open for writing into `file`, which must outlive the device.
    explicit DispositivoFile(ScritturaFile& file);

    /// Raises the first write failure as Errore, if there was one.
    void ControllaScritture() const;
    /// Raises the first write failure as Errore, or else puts the file in place.
    void Conferma();

    /// Always true: the bytes go out in order, with no seeking.
    bool isSequential() const override { return true; }

protected:
    /// Always -1: the device is not read.
    qint64 readData(char*, qint64) override { return -1; }
    /// Hands `quanti` bytes to the file; -1, keeping the failure for Conferma, when the file
    /// refuses them or refused earlier ones.
    qint64 writeData(const char* dati, qint64 quanti) override;

private:
    ScritturaFile& file_;
    std::optional<std::string> errore_;
};

/// Writes at `percorso` what `scrivi` puts into the device it is handed, whole or not at all as
/// ScritturaFile writes. Raises Errore naming the file on any failure, the device's included.
void ScriviConDispositivo(const std::string& percorso,
                          const std::function<void(QIODevice& uscita)>& scrivi);

/// Writes `immagine` into `uscita` as PNG, at a fast compression level: a large diagram spends
/// most of its time compressing, for a few percent of size. Raises Errore when it fails.
void ScriviPNG(QIODevice& uscita, const QImage& immagine);

} // namespace teliera
