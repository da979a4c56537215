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
    uint32_t TestoEtichetta(const Filo& f);
    float LarghezzaTesto(uint32_t testo);
    float SpazioRipetizioni(const GruppoPtr& padre);

    // The repeat-label allowance from a group up to the note as a function of the allowance
    // below it: n gives n + pari for an even n, n + dispari for an odd one.
    struct Scarto {
        int64_t pari = 0;
        int64_t dispari = 0;
        // This step taken after f.
        Scarto Dopo(const Scarto& f) const;
    };
    const QString& Didascalia(int16_t ripetizione);
    double PassoLivello(int16_t ripetizione);
    void StampaDescrizioni();
    void ConcludiRidisegno(bool notaVuota);

    Stato& s_;
    PctDraw& canvas_;
    LblRipetizione& etichette_;
    const IlDraw& immagini_;
    const Ambiente& ambiente_;
    Operazioni& op_;
    // A thread of the note in drawing order and its label, from the width pass, so that
    // drawing, which meets the threads in the same order, need not make each label again. A
    // row is two words: a long note's rows stay in few cache lines.
    struct Riga {
        const Filo* filo;
        uint32_t testo; // index into testi_
    };
    std::vector<Riga> righe_;
    std::size_t prossimo_ = 0;
    // The distinct labels: each is made, and measured once per redraw, for all its rows. The
    // first `testiNoti_` are kept from one redraw to the next; past the limit of the index, a
    // label is one entry for its row alone, dropped when the drawing ends.
    struct TestoMisurato {
        QString testo;
        float larghezza = 0;
        uint32_t giro = 0; // the redraw that measured it; 0 for none
    };
    std::vector<TestoMisurato> testi_;
    std::size_t testiNoti_ = 0;
    uint32_t giro_ = 0;
    std::unordered_map<std::string, uint32_t> indiceTesti_;
    // The caption of each repeat count drawn, made with the prefix `prefissoDidascalie_`.
    std::unordered_map<int16_t, QString> didascalie_;
    QString prefissoDidascalie_;
    // Entries of TabellaGruppi written by the redraw under way.
    std::size_t gruppi_ = 1;
    // The widest description of the groups drawn so far by the redraw under way.
    int32_t largoDescrizioni_ = 0;
    // The allowance from each group measured, for the redraw under way: a flat table with
    // linear probing, which a long note fills without an allocation per group.
    class Spazi {
    public:
        const Scarto* Trova(const Gruppo* g) const;
        void Inserisci(const Gruppo* g, const Scarto& s);
        void Svuota();

    private:
        struct Voce {
            const Gruppo* gruppo = nullptr;
            Scarto scarto;
        };
        std::size_t Posto(const Gruppo* g) const;
        std::vector<Voce> posti_;
        std::size_t pieni_ = 0;
    };
    Spazi spazi_;
    // The step of one level of repeat labels per repeat count, for the redraw under way.
    std::unordered_map<int16_t, double> passi_;
    // The chain of SpazioRipetizioni and, past a few levels, its groups as a set.
    std::vector<std::pair<const Gruppo*, Scarto>> catena_;
    std::unordered_set<const Gruppo*> visti_;
};

} // namespace teliera
