#pragma once

// The layout of the note on the screen: the walk of what is drawn, kept as one array of steps,
// and from it the place of every row, bracket, repeat label and description. The control
// measures texts through callbacks in its canvas's and its labels' fonts, and only draws this.

#include <teliera/cammino.h>
#include <teliera/numeri.h>
#include <teliera/tipi.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace teliera {

/// One step of the walk of what is drawn, in order: a group entered or left, or a thread with
/// its label. The layout and the drawing read these instead of the tree: a long note's tree is
/// read from memory once per redraw, and its steps lie in one array.
struct PassoSchermo {
    /// The Filo or the Gruppo.
    const void* oggetto;
    /// The FiloPtr or GruppoPtr that holds it in the tree.
    const void* riferimento;
    /// A thread's label, an index into the drawing's table of texts.
    uint32_t testo;
    /// A thread's 1-based position in its group; a group's ID.
    int32_t numero;
    /// A group's repeat count.
    int16_t ripetizione;
    /// Whether a group holds more than one item.
    bool parentesi;
    /// Whether a group has a description.
    bool descritto;
    /// What the step met.
    PassoCammino tipo;
};

/// The steps of `gruppo`'s walk into `passi`, emptied first; returns the threads met. A group
/// already on the path of the walk is passed over, as drawing it again would never end.
std::size_t PercorriSchermo(const GruppoPtr& gruppo, std::vector<PassoSchermo>& passi);

/// A thread's label as the canvas prints it: a line break takes the cursor back to x 0.
struct FineTesto {
    /// The label's width on its own.
    float larghezza = 0;
    /// The line breaks inside the label, each one a line down.
    int32_t aCapo = 0;
    /// With breaks, the width of the text after the last one.
    float ultima = 0;
};

/// The size of a repeat label and the caption it shows, as the drawing keeps it.
struct Didascalia {
    /// The caption, the drawing's own object.
    const void* testo = nullptr;
    /// The size fitted to the caption.
    int32_t larghezza = 0;
    /// \copydoc larghezza
    int32_t altezza = 0;
};

/// What the screen asks of the layout.
struct RegoleSchermo {
    /// The column where the thread labels start.
    double xEtichette = 0;
    /// The text cursor's height where the drawing starts.
    double yInizio = 0;
    /// The canvas's line height: a row, and each break inside a label.
    float altezzaRiga = 0;
    /// The right edge of the widest label; no bracket stands left of it.
    float fineEtichette = 0;
    /// Whether this is the full redraw of the note.
    bool radice = false;
};

/// One row of the screen.
struct RigaSchermo {
    /// The top of the row.
    double y = 0;
    /// The GruppoPtr of the group the row was drawn in.
    const GruppoPtr* padre = nullptr;
};

/// One bracket closed on the screen, with its repeat label.
struct ParentesiSchermo {
    /// The GruppoPtr of its group.
    const GruppoPtr* gruppo = nullptr;
    /// The column of the stroke, and its top and bottom.
    int32_t x = 0;
    /// \copydoc x
    int32_t y1 = 0;
    /// \copydoc x
    int32_t y2 = 0;
    /// The repeat label's place, its caption and size.
    int32_t sinistra = 0;
    /// \copydoc sinistra
    int32_t alto = 0;
    /// \copydoc sinistra
    Didascalia didascalia;
    /// Whether the stroke is drawn: the group holds more than one item.
    bool tracciata = false;
    /// Whether the group lies right inside the note on a full redraw: its descriptions print.
    bool sottoRadice = false;
};

/// The screen's layout of one drawing, in the walk's order of rows and of closed brackets.
struct ImpaginazioneSchermo {
    /// The rows.
    std::vector<RigaSchermo> righe;
    /// The brackets, in the order they close: inner before outer.
    std::vector<ParentesiSchermo> parentesi;
    /// The right edge of the drawn group's direct content.
    int32_t destra = 0;
    /// The widest thread label, rounded.
    int32_t larghezzaEtichette = 0;
    /// The text cursor's height where the drawing ends.
    double yFine = 0;
};

namespace dettaglio {

inline constexpr int32_t DistanzaParentesi = 12;
inline constexpr int32_t Tacca = 6;

// A group on the path of the drawing: the right edge of its content so far, the top of its
// bracket, and the reference that holds it.
struct Livello {
    int32_t r = 0;
    int32_t y1 = 0;
    const GruppoPtr* gruppo = nullptr;
};

// The bracket of the group on top of `pila`, closed with the cursor at `y`.
template <typename MisuraDidascalia>
ParentesiSchermo Chiudi(const PassoSchermo& passo, const RegoleSchermo& regole,
                        const std::vector<Livello>& pila, double y, MisuraDidascalia& didascalia) {
    ParentesiSchermo p;
    p.gruppo = pila.back().gruppo;
    p.x = round32(double(std::max(regole.fineEtichette, float(pila.back().r))) + DistanzaParentesi);
    p.y1 = pila.back().y1;
    p.y2 = round32(y);
    p.didascalia = didascalia(passo.ripetizione);
    p.sinistra = p.x + Tacca;
    p.alto = p.y2 - p.didascalia.altezza;
    p.tracciata = passo.parentesi;
    p.sottoRadice = regole.radice && pila.size() == 2;
    return p;
}

} // namespace dettaglio

/// Lays out the steps `passi` by the screen's rules into `imp`, whose arrays are reused:
/// `misuraRiga(testo)` gives a thread's label as FineTesto, `didascalia(ripetizione)` a repeat
/// label. A template, so that the redraw's per-row measure is inlined.
template <typename MisuraRiga, typename MisuraDidascalia>
void ImpaginaSchermo(const std::vector<PassoSchermo>& passi, const RegoleSchermo& regole,
                     MisuraRiga&& misuraRiga, MisuraDidascalia&& didascalia,
                     ImpaginazioneSchermo& imp) {
    imp.righe.clear();
    imp.parentesi.clear();
    imp.destra = 0;
    imp.larghezzaEtichette = 0;
    // The height follows the canvas's text cursor: a row and each break in a label go one line
    // down, and a bracket that closes leaves the cursor on its whole-pixel bottom.
    const double lh = regole.altezzaRiga;
    double y = regole.yInizio;
    std::vector<dettaglio::Livello> pila;
    for (const PassoSchermo& passo : passi) {
        if (passo.tipo == PassoCammino::Entra) {
            pila.push_back(
                dettaglio::Livello{0, 0, static_cast<const GruppoPtr*>(passo.riferimento)});
            if (pila.size() > 1)
                pila.back().y1 = round32(y);
        } else if (passo.tipo == PassoCammino::Filo) {
            imp.righe.push_back(RigaSchermo{y, pila.back().gruppo});
            const FineTesto& fine = misuraRiga(passo.testo);
            for (int32_t k = 0; k < fine.aCapo; ++k)
                y += lh;
            y += lh;
            // Where printing the label leaves the cursor.
            const double x =
                fine.aCapo > 0 ? double(fine.ultima) : regole.xEtichette + double(fine.larghezza);
            int32_t& r = pila.back().r;
            r = std::max(r, round32(x));
            imp.larghezzaEtichette = std::max(imp.larghezzaEtichette, round32(fine.larghezza));
        } else if (pila.size() == 1) {
            imp.destra = pila.back().r;
            pila.pop_back();
        } else if (!pila.empty()) {
            const ParentesiSchermo p = dettaglio::Chiudi(passo, regole, pila, y, didascalia);
            pila.pop_back();
            int32_t& r = pila.back().r;
            r = std::max(r, p.sinistra + p.didascalia.larghezza);
            y = p.y2;
            imp.parentesi.push_back(p);
        }
    }
    imp.yFine = y;
}

} // namespace teliera
