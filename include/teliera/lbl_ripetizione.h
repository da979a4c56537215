#pragma once

#include <teliera/qtplatform_export.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPainter;
class QRect;

namespace teliera {

/// One repeat label: a lightweight record that the canvas draws and hit-tests, so that a redraw
/// of a note with many groups creates no widgets. It sizes itself to its caption.
struct TELIERA_QTPLATFORM_EXPORT Etichetta {
    /// The text shown, such as "x3".
    QString Caption;
    /// Left edge, canvas pixels.
    int32_t Left = 0;
    /// Top edge, canvas pixels.
    int32_t Top = 0;
    /// Width, fitted to the caption.
    int32_t Width = 0;
    /// Height, one line of the labels' font.
    int32_t Height = 0;
    /// Free text of the owner (the group's ID).
    QString Tag;
    /// Whether the label shows.
    bool Visible = false;
};

/// The run-time array of repeat labels. Element 0 is the template: it is never shown and gives
/// every element loaded afterwards its font and colour.
class TELIERA_QTPLATFORM_EXPORT LblRipetizione {
public:
    /// The template alone: transparent, red text (0x0000FF), hidden.
    LblRipetizione();

    /// Loads a new element with the index one above the highest in use and returns that index.
    int Load();

    /// Unloads elements 1 to the highest index; the template stays.
    void UnloadAll();

    /// The highest index in use (0 when only the template is there).
    int UBound() const { return static_cast<int>(caricati_) - 1; }

    /// Element `indice` (0 is the template); raises std::out_of_range for one not loaded.
    const Etichetta& Item(int indice) const { return elementi_.at(Indice(indice)); }

    /// Sets the caption of element `indice` and fits its size to it.
    void SetCaption(int indice, const QString& caption);

    /// The width and height that SetCaption fits an element to for `caption`.
    std::pair<int32_t, int32_t> Misura(const QString& caption);

    /// Moves element `indice`.
    void Move(int indice, int32_t left, int32_t top);

    /// Sets the tag of element `indice`.
    void SetTag(int indice, const QString& tag);

    /// Sets the tag of element `indice` to `numero` in decimal, as QString::number writes it.
    void SetTag(int indice, int32_t numero);

    /// Shows or hides element `indice`.
    void SetVisible(int indice, bool visible);

    /// The font of the template, given to elements loaded from now on.
    const QFont& Font() const { return font_; }
    /// Sets the template's font.
    void SetFont(const QFont& font);

    /// Colour of the captions.
    QColor ForeColor() const { return colore_; }

    /// The visible element whose box holds `p` (the last one drawn wins); 0 for none.
    int HitTest(QPoint p) const;

    /// Draws the visible elements that meet `area`.
    void Dipingi(QPainter& painter, const QRect& area) const;

private:
    // The vector index of a loaded element; past the loaded ones, one that `at` refuses.
    std::size_t Indice(int indice) const {
        return indice >= 0 && static_cast<std::size_t>(indice) < caricati_
                   ? static_cast<std::size_t>(indice)
                   : elementi_.size();
    }
    Etichetta& Elemento(int indice) { return elementi_.at(Indice(indice)); }

    // Elements past `caricati_` are unloaded ones kept for the next Load.
    std::vector<Etichetta> elementi_;
    std::size_t caricati_ = 1;
    QFont font_;
    // A redraw captions every group with one of a few texts: each is measured once per font.
    QHash<QString, int32_t> larghezze_;
    int32_t altezza_ = -1; // of a caption in font_; -1 until measured
    QColor colore_{255, 0, 0};
};

} // namespace teliera
