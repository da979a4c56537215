#pragma once

#include <teliera/display_list.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/tipi.h>

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;

namespace teliera {

class ShapeRaggruppa;
class TelieraPrivata;

/// One row of the diagram: the thread drawn there and where it stands.
struct VoceFilo {
    /// The thread entry drawn on the row, the very object of the note.
    FiloPtr Filo;
    /// 1-based position of the entry among all the items of the group it was drawn in.
    int32_t Posizione = 0;
    /// The group the entry was drawn in. Edits act there, not through the entry's own back
    /// link, which may name another group.
    GruppoPtr Padre;
};

/// A group description waiting to be printed: the top of the group's repeat label and the
/// description, kept apart so that a description may hold any character.
struct DescrizioneGruppo {
    /// Top of the repeat label, canvas pixels: the description is printed at this height.
    int32_t Top = 0;
    /// The group's description, whole.
    std::string Testo;
};

/// A read-only look at a Teliera control's state: its fields, its two tables, what is drawn on
/// its canvas and its repeat labels. For hosts and tests; nothing can be changed through it.
/// It stays valid as long as the control lives.
class VistaTeliera {
public:
    /// The root group of the note shown.
    GruppoPtr GruppoNota() const;
    /// The current thread's row; 0 for none.
    int32_t IndiceSelezionato() const;
    /// Number of threads drawn.
    int32_t ConteggioFili() const;
    /// Row height, also the side of a grid cell.
    int32_t AltezzaRiga() const;
    /// Width of the widest thread label drawn.
    int32_t LarghezzaEtichette() const;
    /// Width of the drawn diagram.
    int32_t LarghezzaDisegno() const;
    /// Height of the drawn diagram, one spare row included.
    int32_t AltezzaDisegno() const;
    /// The colour letters allowed, as the host set them.
    const QStringList& Lettere() const;
    /// Row where a drag on the labels began; 0 for no drag.
    int32_t TrascinaDa() const;
    /// Row a drag has reached.
    int32_t TrascinaA() const;
    /// Mouse y last handled by a drag.
    int32_t TrascinaUltimaY() const;
    /// One entry per row; entry 0 is never used.
    const std::vector<VoceFilo>& TabellaFili() const;
    /// Every group but the root, in the order their drawing finished; entry 0 is never used.
    const std::vector<GruppoPtr>& TabellaGruppi() const;
    /// Where the widest label ends, over every redraw so far.
    float FineEtichette() const;
    /// Where the widest stack of repeat labels ends, over every redraw so far.
    float FineRipetizioni() const;
    /// Descriptions waiting after the last top-level group drawn.
    const std::vector<DescrizioneGruppo>& DescrizioniGruppi() const;

    /// The canvas's font, in which labels and descriptions are measured.
    const QFont& Font() const;
    /// What is drawn on the canvas, in drawing order.
    const DisplayList& Disegno() const;
    /// The repeat labels; element 0 is the template.
    const LblRipetizione& Etichette() const;
    /// Size of the canvas.
    QSize DimensioniCanvas() const;
    /// Position of the canvas inside the control (0 or negative when scrolled).
    QPoint PosizioneCanvas() const;
    /// Whether the thread edit panel is shown (its own flag, whether or not the control is).
    bool PannelloFiloVisibile() const;
    /// Top left corner of the thread edit panel on the canvas.
    QPoint PosizionePannelloFilo() const;
    /// Whether the group panel is shown (its own flag, whether or not the control is).
    bool PannelloGruppoVisibile() const;
    /// Top left corner of the group panel on the canvas.
    QPoint PosizionePannelloGruppo() const;

    /// The drag band ShapeRaggruppa, in canvas pixels.
    const ShapeRaggruppa& Riquadro() const;
    /// The canvas's mouse pointer.
    Qt::CursorShape Puntatore() const;

    /// Paints the part `area` of the canvas with `painter` as the control shows it.
    void Dipingi(QPainter& painter, const QRect& area) const;

private:
    friend class Teliera;
    explicit VistaTeliera(const TelieraPrivata* d) : d_(d) {}

    const TelieraPrivata* d_;
};

} // namespace teliera
