#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

#include <cstdint>
#include <vector>

class QFrame;

namespace teliera {

class Ambiente;
class LblRipetizione;
class Operazioni;
class PctDraw;
class PropertyBag;
class Stilizzabile;
class Teliera;
struct Stato;

/// The five appearance properties of the control, handed on to the pieces with widgets of their
/// own (their background, their font, their layout), and their saving and loading in the host's
/// property bag. Colours are the system's colour numbers (0x00BBGGRR, or a system colour with
/// the high bit set), kept as given and resolved through the palette for drawing.
class Aspetto : public QObject {
public:
    /// The appearance of `controllo`, over its canvas, its repeat labels and `parti`, styled in
    /// this order.
    Aspetto(Teliera& controllo, Stato& stato, PctDraw& canvas, LblRipetizione& etichette,
            std::vector<Stilizzabile*> parti, const Ambiente& ambiente, Operazioni& operazioni);

    /// 0 flat, 1 three-dimensional.
    int16_t Appearance() const { return appearance_; }
    /// Sets the look of the border; the control's surface takes the BackColor again. A value
    /// other than 0 and 1 raises Errore and changes nothing.
    void SetAppearance(int16_t New_Appearance);

    /// The canvas's background colour number.
    uint32_t BackColor() const { return backColor_; }
    /// Gives the canvas, the thread panel and the control's surface the background colour
    /// `New_BackColor` and redraws the note. A number that names no colour raises Errore.
    void SetBackColor(uint32_t New_BackColor);

    /// 0 none, 1 a single line.
    int16_t BorderStyle() const { return borderStyle_; }
    /// Sets the border; a value other than 0 and 1 raises Errore and changes nothing.
    void SetBorderStyle(int16_t New_BorderStyle);

    /// A copy of the canvas's font.
    QFont Font() const;
    /// Gives `New_Font` to the canvas and the repeat labels, takes the row height from it, hands
    /// both on to the parts and redraws; outside user mode the grid alone shows the new cell
    /// size.
    void SetFont(const QFont& New_Font);

    /// The colour number of the canvas's text and lines.
    uint32_t ForeColor() const { return foreColor_; }
    /// Sets the colour of what is drawn from the next redraw on; nothing is redrawn. A number
    /// that names no colour raises Errore.
    void SetForeColor(uint32_t New_ForeColor);

    /// Reads the five properties from `PropBag` and sets them, in the order Appearance,
    /// BackColor, BorderStyle, Font, ForeColor. A stored value that is not valid for its
    /// property is logged once and the property takes its default; the others still load.
    void ReadProperties(const PropertyBag& PropBag);
    /// Writes the five properties into `PropBag` in the same order, each with its default.
    void WriteProperties(PropertyBag& PropBag) const;

    /// Has the parts placed and sized at the measures of the control's design, scaled from 96
    /// dots per inch to the screen's.
    void DisponiDisegno();

    /// The font the host gives its controls when none is saved: the application font.
    static QFont FontAmbiente();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    int Scala(int pixel) const;
    void ApplicaColori();
    void ApplicaCornice();
    void Ritaglia();

    Teliera& q_;
    Stato& s_;
    PctDraw& canvas_;
    LblRipetizione& etichette_;
    std::vector<Stilizzabile*> parti_;
    const Ambiente& ambiente_;
    Operazioni& op_;
    // The control's border, drawn over its edges and around the view of the canvas.
    QFrame* cornice_;
    int16_t appearance_ = 1;
    int16_t borderStyle_ = 1;
    uint32_t backColor_ = 0xFFFFFF;
    uint32_t foreColor_ = 0;
    // The BackColor as drawn on the control's own surface.
    QColor sfondo_;
};

} // namespace teliera
