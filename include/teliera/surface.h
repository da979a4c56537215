#pragma once

#include <teliera/print_export.h>

#include <teliera/testo.h>

#include <QFont>
#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// The units of a drawing surface, numbered as the classic ScaleMode values.
enum class Unit : int16_t {
    Twip = 1,       ///< 1/1440 inch
    Pixel = 3,      ///< one dot of the surface's device
    Millimetre = 6, ///< 1 mm
    Himetric = 8,   ///< 1/100 mm, the unit a picture is measured in
};

/// A colour number 0x00BBGGRR (red in the low byte), as every Line of the printout names it.
using Colore = int32_t;

/// The drawing operations that printing uses, in the surface's own scale units. Text is placed
/// with its top at (CurrentX, CurrentY). A printer and a picture box are told apart by their
/// type: see Printer and PictureBox.
class TELIERA_PRINT_EXPORT Surface {
public:
    virtual ~Surface() = default;

    /// The font used by text output and measuring.
    virtual QFont Font() const = 0;
    /// Sets the font for the text that follows.
    virtual void SetFont(const QFont& f) = 0;

    /// Horizontal text position.
    float CurrentX() const { return currentX_; }
    /// Moves the text position across to `x`.
    void SetCurrentX(float x) { currentX_ = x; }
    /// Vertical text position: the top of the next text.
    float CurrentY() const { return currentY_; }
    /// Moves the text position down to `y`, the top of the next text.
    void SetCurrentY(float y) { currentY_ = y; }

    /// Colour of text output (0x00BBGGRR), black unless set.
    Colore ForeColor() const { return foreColor_; }
    /// Sets the colour of the text that follows (0x00BBGGRR).
    void SetForeColor(Colore c) { foreColor_ = c; }

    /// Width of `testo` in the current font: its widest line, trailing blanks included.
    float TextWidth(std::string_view testo) const;
    /// Height of `testo` in the current font: one text line for each of its lines.
    float TextHeight(std::string_view testo) const;

    /// Inner width of the surface.
    virtual float ScaleWidth() const = 0;
    /// Inner height of the surface.
    virtual float ScaleHeight() const = 0;
    /// The surface's unit.
    virtual Unit ScaleMode() const = 0;

    /// A horizontal length converted from unit `da` to unit `a` (pixels at the device's dpi).
    float ScaleX(float valore, Unit da, Unit a) const;
    /// A vertical length converted from unit `da` to unit `a`.
    float ScaleY(float valore, Unit da, Unit a) const;

    /// Width of the lines that follow, in pixels of the screen (1/96 inch) whatever the unit;
    /// 1, the default, is the thinnest line the device draws.
    float DrawWidth() const { return drawWidth_; }
    /// Sets the width of the lines that follow, in screen pixels (1/96 inch).
    void SetDrawWidth(float w) { drawWidth_ = w; }

    /// A straight line from (x1, y1) to (x2, y2) in `colore`, DrawWidth wide.
    virtual void Line(float x1, float y1, float x2, float y2, Colore colore) = 0;

    /// Draws `testo` at the text position. Line ends inside it (CR LF, LF or CR) start a new
    /// line at x = 0. Afterwards CurrentX stands at the end of the text, or, with `aCapo`,
    /// CurrentY one text line lower and CurrentX at 0.
    void Print(std::string_view testo, bool aCapo = false);

    /// Draws `picture` with its top left at (x, y) at its natural size (from its dots per
    /// metre). A null picture draws nothing.
    void PaintPicture(const QImage& picture, float x, float y);
    /// Draws `picture` with its top left at (x, y), `larghezza` × `altezza` in the surface's
    /// unit.
    void PaintPicture(const QImage& picture, float x, float y, float larghezza, float altezza);

    /// The natural width of `picture` in hundredths of a millimetre, from its dots per metre
    /// across; 0 for a null picture.
    static float LarghezzaHimetric(const QImage& picture);
    /// The natural height of `picture` in hundredths of a millimetre, from its dots per metre
    /// down; 0 for a null picture.
    static float AltezzaHimetric(const QImage& picture);

protected:
    /// Device dots per inch across, for the Pixel unit.
    virtual double DpiX() const = 0;
    /// Device dots per inch down, for the Pixel unit.
    virtual double DpiY() const = 0;
    /// Height of one text line in the current font.
    virtual float AltezzaRiga() const = 0;
    /// Width of one line of text (no line ends) in the current font.
    virtual float LarghezzaRiga(std::string_view riga) const = 0;
    /// Draws one line of text (no line ends) with its top left at (x, y).
    virtual void DisegnaTesto(std::string_view riga, float x, float y) = 0;
    /// Draws a non-null picture with its top left at (x, y), `larghezza` × `altezza` in
    /// hundredths of a millimetre.
    virtual void DisegnaImmagine(const QImage& picture, float x, float y, float larghezza,
                                 float altezza) = 0;

private:
    float currentX_ = 0;
    float currentY_ = 0;
    Colore foreColor_ = 0;
    float drawWidth_ = 1;
};

/// A surface that prints on pages.
class TELIERA_PRINT_EXPORT Printer : public virtual Surface {
public:
    /// The number of the page being printed, from 1.
    virtual int Page() const = 0;
    /// Ends the page and starts the next; the text position returns to the top left. Raises
    /// Errore when the device cannot start a page.
    virtual void NewPage() = 0;
};

/// A surface that a host shows as a preview and that can be made taller.
class TELIERA_PRINT_EXPORT PictureBox : public virtual Surface {
public:
    /// Outer height, in the unit of the container (ContainerScaleMode).
    virtual float Height() const = 0;
    /// Sets the outer height; raises Errore when the surface cannot be made that tall.
    virtual void SetHeight(float altezza) = 0;
    /// The ScaleMode of the object that holds the box, the unit of Height.
    virtual Unit ContainerScaleMode() const = 0;
};

/// The lines of `testo` split at CR LF, LF or CR; the empty text gives one empty line.
TELIERA_PRINT_EXPORT std::vector<std::string_view> RigheTesto(std::string_view testo);

} // namespace teliera
