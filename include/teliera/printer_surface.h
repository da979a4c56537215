#pragma once

#include <teliera/qt_surface.h>

#include <QString>

#include <memory>

class QPrinter;

namespace teliera {

/// A printer over QPrinter: a real printer the host has set up, or a PDF file. Its scale is the
/// page's printable area; painting starts at construction and the document is complete after
/// Fine() (or the destructor).
class PrinterSurface : public QtSurface, public Printer {
public:
    /// A PDF file at `percorso`: A4 portrait, high resolution, 10 mm margins.
    explicit PrinterSurface(const QString& percorso, Unit unit = Unit::Twip);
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
    QPrinter* printer_;
    int pagina_ = 1;
};

} // namespace teliera
