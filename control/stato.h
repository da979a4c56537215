#pragma once

#include <teliera/numeri.h>
#include <teliera/tipi.h>
#include <teliera/vista_teliera.h>

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace teliera {

/// The fields and tables of one control, shared by the pieces that draw, select and edit. Every
/// pixel and row value is 32-bit, so a note of any length draws whole and stays editable.
struct Stato {
    /// Border width B of the drag band; labels stand at B + 30.
    static constexpr int32_t BordoRaggruppa = 3;
    /// Left margin of the grid and of the labels, before B.
    static constexpr int32_t Margine = 30;

    /// Width of the drawn diagram.
    int32_t LarghezzaDisegno = 0;
    /// Height of the drawn diagram, one spare row included.
    int32_t AltezzaDisegno = 0;
    /// Width of the widest thread label drawn.
    int32_t LarghezzaEtichette = 0;
    /// Row height and grid cell side; at least 1.
    int32_t AltezzaRiga = 1;
    /// Width of the frame drawn along the control's edges, over the view's edge; 0 for none.
    int32_t SpessoreCornice = 0;
    /// The root group of the note shown.
    GruppoPtr GruppoNota;
    /// The colour letters allowed.
    QStringList Lettere;
    /// The yarn colour of each letter, shown as a swatch beside its rows; empty for none.
    std::map<std::string, QColor> Colori;
    /// The current thread's row; 0 for none.
    int32_t IndiceSelezionato = 0;
    /// Number of threads drawn.
    int32_t ConteggioFili = 0;
    /// One entry per row; entry 0 unused.
    std::vector<VoceFilo> TabellaFili;
    /// Every group but the root, inner ones first; entry 0 unused.
    std::vector<GruppoPtr> TabellaGruppi;
    /// Drag on the label area: row it began on (0 = none), row reached, last mouse y handled.
    int32_t TrascinaDa = 0;
    int32_t TrascinaA = 0;
    int32_t TrascinaUltimaY = 0;

    /// Where the widest label ends; only grows while the control lives.
    float FineEtichette = 0;
    /// Where the widest stack of repeat labels ends; only grows while the control lives.
    float FineRipetizioni = 0;
    /// Descriptions waiting for the top-level group being drawn.
    std::vector<DescrizioneGruppo> DescrizioniGruppi;

    /// Caption of LblPreRipetizione, the prefix of every repeat count shown.
    QString PreRipetizione = QStringLiteral("x");

    /// Top of row `riga` (1-based).
    int32_t TopRiga(int32_t riga) const { return (riga - 1) * AltezzaRiga; }
    /// Whether `riga` is a row with a thread.
    bool RigaValida(int32_t riga) const { return riga >= 1 && riga <= ConteggioFili; }
    /// Row of the canvas height `y`: y rounded half to even, divided by the row height
    /// truncating toward zero, plus 1. A y on the line between two rows belongs to the lower.
    int32_t RigaDiY(double y) const { return round32(y) / AltezzaRigaSicura() + 1; }
    /// The row height as the row and scroll computations divide by it: at least 1 pixel,
    /// whatever a font measured.
    int32_t AltezzaRigaSicura() const { return AltezzaRiga > 1 ? AltezzaRiga : 1; }
    /// Whether the canvas abscissa `x` lies in the label area, both limits excluded.
    bool InEtichette(double x) const { return x > Margine && x < Margine + LarghezzaEtichette; }
};

} // namespace teliera
