/*
 * Prints pages through Qt to a PDF file, to a PDF written on a QIODevice, or to a QPrinter set up
 * by the caller. New pages and page size go through pagine_ whichever device is behind it, while
 * printer_ serves the cases with a QPrinter. Callers should finish with Fine, which reports a
 * printer error; the destructor ends painting without reporting one.
 */
#include <teliera/errore.h>
#include <teliera/printer_surface.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace teliera {

namespace {

QPageLayout PaginaA4() {
    // Leaves 190 x 277 mm to draw on.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

} // namespace

PrinterSurface::PrinterSurface(const QString& percorso, Unit unit)
    : QtSurface(unit), proprio_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printer_(proprio_.get()), pagine_(printer_) {
    // Format, file and layout are settled before Inizia, because the printer takes them up when
    // painting begins.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(percorso);
    printer_->setPageLayout(PaginaA4());
    // Qt only says that painting did not begin: the path is what the user can mend.
    try {
        Inizia(printer_);
    } catch (const Errore&) {
        throw Errore("Impossibile scrivere il PDF \"" + percorso.toStdString() + "\"");
    }
}

// The device remains the caller's and must outlive the surface, as the PDF is completed only when
// painting ends.
PrinterSurface::PrinterSurface(QIODevice& uscita, Unit unit)
    : QtSurface(unit), pdf_(std::make_unique<QPdfWriter>(&uscita)), pagine_(pdf_.get()) {
    // The resolution of a high resolution QPrinter, so that both PDFs measure alike.
    pdf_->setResolution(1200);
    pdf_->setPageLayout(PaginaA4());
    Inizia(pdf_.get());
}

// The printer is neither owned nor configured here: its layout and output stay as the caller set
// them.
PrinterSurface::PrinterSurface(QPrinter& printer, Unit unit)
    : QtSurface(unit), printer_(&printer), pagine_(printer_) {
    Inizia(printer_);
}

PrinterSurface::~PrinterSurface() {
    Termina();
}

float PrinterSurface::ScaleWidth() const {
    // Device dots divided by dots per unit give the width in the surface's own unit.
    return static_cast<float>(pagine_->width() / PuntiX());
}

float PrinterSurface::ScaleHeight() const {
    return static_cast<float>(pagine_->height() / PuntiY());
}

void PrinterSurface::NewPage() {
    // Page number and cursor change only once the new page has begun; after Fine the surface is
    // inactive and this throws.
    if (!Attiva() || !pagine_->newPage())
        throw Errore("La stampante non ha potuto iniziare una nuova pagina");
    ++pagina_;
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::Fine() {
    // A second call does nothing.
    if (!Attiva())
        return;
    Termina();
    // The state is read after painting has ended, since ending is what completes the output.
    if (printer_ && printer_->printerState() == QPrinter::Error)
        throw Errore("La stampa non è riuscita: " + printer_->outputFileName().toStdString());
}

} // namespace teliera
