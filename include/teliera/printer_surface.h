#pragma once

#include <teliera/print_export.h>

#include <teliera/qt_surface.h>

#include <QString>

#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace teliera {

/// A printer over QPrinter: a real printer the host has set up, or a PDF file. Its scale is the
/// page's printable area; painting starts at construction and the document is complete after
/// Fine() (or the destructor).
class TELIERA_PRINT_EXPORT PrinterSurface : public QtSurface, public Printer {
public:
    /// A PDF file at `percorso`: A4 portrait, high resolution, 10 mm margins. Raises Errore naming
    /// the path when the file cannot be written.
    explicit PrinterSurface(const QString& percorso, Unit unit = Unit::Twip);
    /// A PDF document written into `uscita`, laid out as the file above; the device must
    /// outlive the surface and is the one to ask whether its writes succeeded.
    explicit PrinterSurface(QIODevice& uscita, Unit unit = Unit::Twip);
    /// The host's printer, as it was set up; it must outlive the surface.
    explicit PrinterSurface(QPrinter& printer, Unit unit = Unit::Twip);
    ~PrinterSurface() override;

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    int Page() const override { return pagina_; }
    void NewPage() override;

    /// Ends the document. Raises Errore when the printer reports a failure.
    void Fine();

private:
    std::unique_ptr<QPrinter> proprio_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPrinter* printer_ = nullptr; // none for a PDF written into a device
    QPagedPaintDevice* pagine_;
    int pagina_ = 1;
};

} // namespace teliera
