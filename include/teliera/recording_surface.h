#pragma once

#include <teliera/print_export.h>

#include <teliera/surface.h>

#include <QString>

#include <set>
#include <string>
#include <vector>

namespace teliera {

/// A surface for tests: it keeps every operation with its coordinates and font, and measures
/// text with fixed, known metrics instead of a real font: a code point is `Larghezza` × the font
/// size wide and a text line `Altezza` × the font size high (1 and 2 by default, so "ABC" in a
/// 10-point font is 30 wide and 20 high). Operations can be made to fail on request.
class TELIERA_PRINT_EXPORT RecordingSurface : public virtual Surface {
public:
    /// What a recorded operation did.
    enum class Tipo {
        Linea,       ///< Line: from (x1, y1) to (x2, y2) in `colore`, `spessore` wide
        Testo,       ///< one line of text, its top left at (x1, y1)
        Immagine,    ///< PaintPicture at (x1, y1), width x2 and height y2 in Himetric
        NuovaPagina, ///< NewPage on a printer
        Altezza,     ///< SetHeight on a picture box, to x1
        Font,        ///< SetFont (only for Fallisci)
        Misura,      ///< TextWidth and TextHeight (only for Fallisci)
    };

    /// One recorded operation, with the font and page current when it ran.
    struct Operazione {
        /// What the operation did.
        Tipo tipo;
        /// Its first x in the surface's unit, as Tipo gives the coordinates for each kind.
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        /// \var y1
        /// \brief Its first y.

        /// \var x2
        /// \brief Its second x, or the width of an Immagine.

        /// \var y2
        /// \brief Its second y, or the height of an Immagine.

        /// The colour of a Linea (0x00BBGGRR).
        Colore colore = 0;
        /// The text of a Testo, one line without its line end.
        std::string testo{};
        /// The font family current when it ran.
        QString fontName{};
        /// The font size current when it ran, in points.
        double fontSize = 0;
        /// Whether the font current when it ran was bold.
        bool fontBold = false;
        /// The page it ran on, from 1.
        int pagina = 1;
        /// DrawWidth when it ran, in screen pixels.
        float spessore = 1;
    };

    /// A surface `larghezza` × `altezza` in `unit`, font DejaVu Sans 10 points, 96 dpi.
    explicit RecordingSurface(float larghezza = 1000, float altezza = 1000, Unit unit = Unit::Pixel,
                              float larghezzaPerPunto = 1, float altezzaPerPunto = 2);

    QFont Font() const override { return font_; }
    void SetFont(const QFont& f) override;
    float ScaleWidth() const override { return larghezza_; }
    float ScaleHeight() const override { return altezza_; }
    Unit ScaleMode() const override { return unit_; }
    void Line(float x1, float y1, float x2, float y2, Colore colore) override;

    /// Makes every later operation of kind `tipo` raise Errore.
    void Fallisci(Tipo tipo) { guasti_.insert(tipo); }

    /// Every operation so far, in order.
    const std::vector<Operazione>& Operazioni() const { return operazioni_; }
    /// The operations of one kind, in order.
    std::vector<Operazione> Operazioni(Tipo tipo) const;
    /// The texts drawn, one entry per drawn line, in order.
    std::vector<std::string> Testi() const;

protected:
    double DpiX() const override { return 96; }
    double DpiY() const override { return 96; }
    float AltezzaRiga() const override;
    float LarghezzaRiga(std::string_view riga) const override;
    void DisegnaTesto(std::string_view riga, float x, float y) override;
    void DisegnaImmagine(const QImage& picture, float x, float y, float larghezza,
                         float altezza) override;

    /// Records `op` with the current font, page and DrawWidth; raises Errore when its kind was
    /// made to fail.
    void Registra(Operazione op);
    /// Raises Errore when Fallisci was asked for `tipo`.
    void Verifica(Tipo tipo) const;
    /// The page being drawn, from 1; NewPage on a printer counts it on.
    int pagina_ = 1;

private:
    float larghezza_, altezza_;
    Unit unit_;
    float larghezzaPerPunto_, altezzaPerPunto_;
    QFont font_;
    std::set<Tipo> guasti_;
    std::vector<Operazione> operazioni_;
};

/// The recording surface as a printer: pages counted, NewPage recorded.
class TELIERA_PRINT_EXPORT RecordingPrinter : public RecordingSurface, public Printer {
public:
    using RecordingSurface::RecordingSurface;
    int Page() const override { return pagina_; }
    void NewPage() override;
};

/// The recording surface as a picture box whose Height is kept in `contenitore` units; setting
/// it records the height and makes the surface that tall.
class TELIERA_PRINT_EXPORT RecordingPictureBox : public RecordingSurface, public PictureBox {
public:
    /// A box `larghezza` × `altezza` in `unit`, its Height measured in `contenitore`.
    RecordingPictureBox(float larghezza, float altezza, Unit unit = Unit::Pixel,
                        Unit contenitore = Unit::Pixel);
    float ScaleHeight() const override { return altezzaBox_; }
    float Height() const override { return ScaleY(altezzaBox_, ScaleMode(), contenitore_); }
    void SetHeight(float altezza) override;
    Unit ContainerScaleMode() const override { return contenitore_; }

private:
    Unit contenitore_;
    float altezzaBox_;
};

} // namespace teliera
