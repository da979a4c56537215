#pragma once

#include <teliera/tipi.h>

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace teliera {

class Ambiente;
class IlDraw;
class LblRipetizione;
class Operazioni;
class PctDraw;
struct Stato;

/// Lays the note out on the canvas: the grid, one row per thread, brackets, repeat labels and
/// descriptions; rebuilds the two tables on every full redraw.
class Disegno {
public:
    Disegno(Stato& stato, PctDraw& canvas, LblRipetizione& etichette, const IlDraw& immagini,
            const Ambiente& ambiente, Operazioni& operazioni);

    /// Draws `gruppo` from the canvas's text position and returns the right edge of its direct
    /// content. With GruppoNota it is a full redraw that ends by emitting Update. Nothing is
    /// drawn outside user mode or for no group.
    int32_t Disegna(const GruppoPtr& gruppo);

    /// Clears the canvas and draws the grid over all of it.
    void DisegnaGriglia();

private:
    int32_t DisegnaElementi(const GruppoPtr& gruppo, bool radice);
    void PreparaRidisegno(bool& notaVuota);
    void LarghezzeEtichette();
    QString TestoEtichetta(const Filo& f);
    float SpazioRipetizioni(const GruppoPtr& padre);

    // The repeat-label allowance from a group up to the note as a function of the allowance
    // below it: n gives n + pari for an even n, n + dispari for an odd one.
    struct Scarto {
        int64_t pari = 0;
        int64_t dispari = 0;
        // This step taken after f.
        Scarto Dopo(const Scarto& f) const;
    };
    void StampaDescrizioni();
    void ConcludiRidisegno(bool notaVuota);

    Stato& s_;
    PctDraw& canvas_;
    LblRipetizione& etichette_;
    const IlDraw& immagini_;
    const Ambiente& ambiente_;
    Operazioni& op_;
    // The threads in note order with their labels, from the width pass, so that drawing, which
    // meets them in the same order, need not make each label again.
    std::vector<const Filo*> sequenza_;
    std::vector<QString> testi_;
    std::size_t prossimo_ = 0;
    std::unordered_map<std::string, QString> etichetteNote_;
    std::unordered_map<const Gruppo*, Scarto> spazi_;
};

} // namespace teliera
