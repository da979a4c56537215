#pragma once

#include <teliera/control_export.h>

#include <teliera/display_list.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/tipi.h>

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QRect;

namespace teliera {

class ShapeRaggruppa;
class TelieraPrivata;

/// One row of the diagram: the thread drawn there and where it stands.
struct TELIERA_CONTROL_EXPORT VoceFilo {
    /// The thread entry drawn on the row, the very object of the note.
    FiloPtr Filo;
    /// 1-based position of the entry among all the items of the group it was drawn in.
    int32_t Posizione = 0;
    /// The group the entry was drawn in. Edits act there, not through the entry's own back
    /// link, which may name another group.
    GruppoPtr Padre;
};

/// A thread entry to look at: nothing of it can be changed through this pointer.
using FiloVisto = std::shared_ptr<const Filo>;
/// A group to look at: nothing of it can be changed through this pointer.
using GruppoVisto = std::shared_ptr<const Gruppo>;

/// One row of the diagram as VistaTeliera shows it: VoceFilo with its objects to look at only.
struct TELIERA_CONTROL_EXPORT VistaVoceFilo {
    VistaVoceFilo() = default;
    /// The row `voce`, looked at.
    explicit VistaVoceFilo(const VoceFilo& voce)
        : Filo(voce.Filo), Posizione(voce.Posizione), Padre(voce.Padre) {}

    /// The thread entry drawn on the row, the very object of the note.
    FiloVisto Filo;
    /// 1-based position of the entry among all the items of the group it was drawn in.
    int32_t Posizione = 0;
    /// The group the entry was drawn in.
    GruppoVisto Padre;
};

/// A read-only look at one of the control's tables, entry 0 included: each entry `Voce` is handed
/// out as a `Visto`, by value, so that nothing of the note can be changed through it. It follows
/// the table, which every full redraw rebuilds, and stays valid as long as the control lives.
template <typename Voce, typename Visto> class VistaTabella {
public:
    /// Walks the entries in order.
    class Iteratore {
    public:
        /// A forward walk to the ranges library: it can be gone over again.
        using iterator_concept = std::forward_iterator_tag;
        /// An input walk to the older algorithms: the entries are made on the way, so to them
        /// this walk reads once.
        using iterator_category = std::input_iterator_tag;
        /// The view of an entry, made anew at each reading.
        using value_type = Visto;
        /// A view by value, not a reference into the table.
        using reference = Visto;
        /// The distance between two positions, in entries.
        using difference_type = std::ptrdiff_t;

        /// A position in no table: it equals another such, and is not to be read.
        Iteratore() = default;
        /// The view of the entry at this position.
        Visto operator*() const { return Visto(*it_); }
        /// Moves on to the next entry.
        Iteratore& operator++() {
            ++it_;
            return *this;
        }
        /// Moves on to the next entry and gives the position it left.
        Iteratore operator++(int) {
            Iteratore prima = *this;
            ++it_;
            return prima;
        }
        /// Whether both stand at the same entry of the same table.
        friend bool operator==(const Iteratore&, const Iteratore&) = default;

    private:
        friend class VistaTabella;
        explicit Iteratore(typename std::vector<Voce>::const_iterator it) : it_(it) {}

        typename std::vector<Voce>::const_iterator it_{};
    };

    /// Number of entries, entry 0 included.
    std::size_t size() const { return tabella_->size(); }
    /// Entry `i`; `i` must be below size().
    Visto operator[](std::size_t i) const { return Visto((*tabella_)[i]); }
    /// Entry `i`; std::out_of_range when there is none.
    Visto at(std::size_t i) const { return Visto(tabella_->at(i)); }
    /// The last entry; the table must not be empty.
    Visto back() const { return Visto(tabella_->back()); }
    /// The first entry, entry 0.
    Iteratore begin() const { return Iteratore(tabella_->begin()); }
    /// Past the last entry.
    Iteratore end() const { return Iteratore(tabella_->end()); }

private:
    friend class VistaTeliera;
    explicit VistaTabella(const std::vector<Voce>& tabella) : tabella_(&tabella) {}

    const std::vector<Voce>* tabella_;
};

/// A group description waiting to be printed: the top of the group's repeat label and the
/// description, kept apart so that a description may hold any character.
struct TELIERA_CONTROL_EXPORT DescrizioneGruppo {
    /// Top of the repeat label, canvas pixels: the description is printed at this height.
    int32_t Top = 0;
    /// The group's description, whole.
    std::string Testo;
};

/// A read-only look at a Teliera control's state: its fields, its two tables, what is drawn on
/// its canvas and its repeat labels. For hosts and tests; nothing can be changed through it: the
/// note's objects it hands out are const (the control's own GruppoNota gives the note to change).
/// It stays valid as long as the control lives.
class TELIERA_CONTROL_EXPORT VistaTeliera {
public:
    /// The root group of the note shown, to look at.
    GruppoVisto GruppoNota() const;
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
    VistaTabella<VoceFilo, VistaVoceFilo> TabellaFili() const;
    /// Every group but the root, in the order their drawing finished; entry 0 is never used.
    VistaTabella<GruppoPtr, GruppoVisto> TabellaGruppi() const;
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
