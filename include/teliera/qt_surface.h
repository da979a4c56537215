#pragma once

#include <teliera/print_export.h>

#include <teliera/surface.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace teliera {

/// The part of a surface that draws with a QPainter on a Qt paint device: coordinates converted
/// from the surface's unit to device dots, text measured on the device itself (not at the
/// screen's 96 dpi), lines one device dot wide unless DrawWidth asks for more, pictures at their
/// natural size.
class TELIERA_PRINT_EXPORT QtSurface : public virtual Surface {
public:
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;
    ~QtSurface() override;

    QFont Font() const override { return font_; }
    /// Sets the font; a family that is not installed is replaced by the closest one that is
    /// (Verdana by DejaVu Sans), so text measures the same on every machine.
    void SetFont(const QFont& f) override;
    Unit ScaleMode() const override { return unit_; }
    void Line(float x1, float y1, float x2, float y2, Colore colore) override;

protected:
    /// A surface measured in `unit`, painting nothing until Inizia.
    explicit QtSurface(Unit unit);

    /// Starts painting on `device`; raises Errore when the painter cannot start.
    void Inizia(QPaintDevice* device);
    /// Ends painting; what was drawn is complete on the device afterwards.
    void Termina();
    /// Whether painting has started and not yet ended.
    bool Attiva() const { return painter_.isActive(); }
    /// Device dots per unit of the surface, across.
    double PuntiX() const;
    /// Device dots per unit of the surface, down.
    double PuntiY() const;

    /// The device's logical dots per inch across; 96 until painting first starts.
    double DpiX() const override;
    /// The device's logical dots per inch down; 96 until painting first starts.
    double DpiY() const override;
    float AltezzaRiga() const override;
    float LarghezzaRiga(std::string_view riga) const override;
    void DisegnaTesto(std::string_view riga, float x, float y) override;
    void DisegnaImmagine(const QImage& picture, float x, float y, float larghezza,
                         float altezza) override;

private:
    Unit unit_;
    QPaintDevice* device_ = nullptr;
    QPainter painter_;
    QFont font_;
    QFontMetricsF metriche_;
};

/// The installed family closest to `famiglia`: itself when installed, otherwise a sans serif
/// stand-in (DejaVu Sans for Verdana and the other sans serif families of other systems).
TELIERA_PRINT_EXPORT QString FamigliaInstallata(const QString& famiglia);

} // namespace teliera
