/*
 * Carries out the drawing calls with one QPainter, turning coordinates in the surface's unit into
 * device dots at each call. A derived surface calls Inizia once its device exists and Termina
 * before the device goes away. The font is kept here as well as in the painter, so text can be
 * measured before painting starts and the font is set again on each new device. Measures go the
 * opposite way, from dots back to the unit.
 */
#include <teliera/errore.h>
#include <teliera/qt_surface.h>

#include <QFontDatabase>
#include <QPen>

namespace teliera {

namespace {

QColor Colore0BGR(Colore c) {
    // Red is the low byte: 0x0000FF is red and 0xFF0000 is blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString Qs(std::string_view s) {
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// An empty or installed family passes unchanged; otherwise the first installed substitute is
// taken, and failing both the system's general font.
QString FamigliaInstallata(const QString& famiglia) {
    if (famiglia.isEmpty() || QFontDatabase::hasFamily(famiglia))
        return famiglia;
    for (const char* sostituto : {"DejaVu Sans", "Liberation Sans"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(sostituto)))
            return QString::fromLatin1(sostituto);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QtSurface::QtSurface(Unit unit) : unit_(unit), metriche_(font_) {}

QtSurface::~QtSurface() = default;

void QtSurface::Inizia(QPaintDevice* device) {
    device_ = device;
    if (!painter_.begin(device))
        throw Errore("Impossibile disegnare sulla superficie di stampa");
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Must follow begin: only now can the font reach the painter and be measured for this device.
    SetFont(font_);
}

void QtSurface::Termina() {
    // The check lets Termina be called twice, as when Fine is followed by the destructor.
    if (painter_.isActive())
        painter_.end();
}

void QtSurface::SetFont(const QFont& f) {
    font_ = f;
    font_.setFamily(FamigliaInstallata(f.family()));
    if (device_ != nullptr) {
        // Metrics depend on the device: a 10 point font is about 13 dots at 96 dpi and 167 at
        // 1200.
        metriche_ = QFontMetricsF(font_, device_);
        if (painter_.isActive())
            painter_.setFont(font_);
    } else {
        metriche_ = QFontMetricsF(font_);
    }
}

double QtSurface::DpiX() const {
    return device_ ? device_->logicalDpiX() : 96.0;
}
double QtSurface::DpiY() const {
    return device_ ? device_->logicalDpiY() : 96.0;
}

double QtSurface::PuntiX() const {
    // Dots per unit: one twip is 0.067 dots at 96 dpi and 0.83 at 1200.
    return ScaleX(1.0f, unit_, Unit::Pixel);
}
double QtSurface::PuntiY() const {
    return ScaleY(1.0f, unit_, Unit::Pixel);
}

float QtSurface::AltezzaRiga() const {
    return static_cast<float>(metriche_.height() / PuntiY());
}

float QtSurface::LarghezzaRiga(std::string_view riga) const {
    return static_cast<float>(metriche_.horizontalAdvance(Qs(riga)) / PuntiX());
}

void QtSurface::DisegnaTesto(std::string_view riga, float x, float y) {
    // The pen is the last line's colour otherwise.
    painter_.setPen(Colore0BGR(ForeColor()));
    // Qt places text on its baseline; the system places its top at the text position.
    painter_.drawText(QPointF(x * PuntiX(), y * PuntiY() + metriche_.ascent()), Qs(riga));
}

// A DrawWidth above 1 counts in 96ths of an inch, so 2 becomes 25 dots at 1200 dpi and looks
// equally thick on every device.
void QtSurface::Line(float x1, float y1, float x2, float y2, Colore colore) {
    // Width 0 is Qt's cosmetic pen: one device dot, the thinnest line, at any resolution.
    const double larghezza = DrawWidth() > 1 ? DrawWidth() * DpiX() / 96.0 : 0.0;
    painter_.setPen(QPen(Colore0BGR(colore), larghezza));
    const double px = PuntiX(), py = PuntiY();
    painter_.drawLine(QPointF(x1 * px, y1 * py), QPointF(x2 * px, y2 * py));
}

void QtSurface::DisegnaImmagine(const QImage& picture, float x, float y, float larghezza,
                                float altezza) {
    const double px = PuntiX(), py = PuntiY();
    // The size arrives in himetric while x and y are in the surface's unit, so it passes through
    // that unit first: 2540 himetric end as 96 dots at 96 dpi.
    const double w = ScaleX(larghezza, Unit::Himetric, unit_) * px;
    const double h = ScaleY(altezza, Unit::Himetric, unit_) * py;
    painter_.drawImage(QRectF(x * px, y * py, w, h), picture);
}

} // namespace teliera
