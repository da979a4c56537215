/*
 * Draws on a QPrinter, either one made here that writes an A4 PDF or one lent by the caller, which
 * must outlive the surface. Both constructors end in Inizia; Fine calls Termina and reports a
 * failed print, while the destructor calls Termina without reporting.
 */
#include <teliera/errore.h>
#include <teliera/printer_surface.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace teliera {

PrinterSurface::PrinterSurface(const QString& percorso, Unit unit)
    : QtSurface(unit), proprio_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printer_(proprio_.get()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(percorso);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    Inizia(printer_);
}

PrinterSurface::PrinterSurface(QPrinter& printer, Unit unit) : QtSurface(unit), printer_(&printer) {
    Inizia(printer_);
}

PrinterSurface::~PrinterSurface() {
    Termina();
}

float PrinterSurface::ScaleWidth() const {
    return static_cast<float>(printer_->width() / PuntiX());
}

float PrinterSurface::ScaleHeight() const {
    return static_cast<float>(printer_->height() / PuntiY());
}

// The page count and position change only after newPage() succeeds, so a failure leaves them as
// they were.
void PrinterSurface::NewPage() {
    if (!Attiva() || !printer_->newPage())
        throw Errore("La stampante non ha potuto iniziare una nuova pagina");
    ++pagina_;
    SetCurrentX(0);
    SetCurrentY(0);
}

// The printer's state is read after Termina, so that an error met while ending the job is reported
// too.
void PrinterSurface::Fine() {
    if (!Attiva())
        return;
    Termina();
    if (printer_->printerState() == QPrinter::Error)
        throw Errore("La stampa non è riuscita: " + printer_->outputFileName().toStdString());
}

} // namespace teliera
