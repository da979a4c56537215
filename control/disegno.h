#pragma once

#include "spazio_ripetizioni.h"

#include <teliera/cammino.h>
#include <teliera/tipi.h>

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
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
    int32_t DisegnaElementi(bool radice);
    struct VocePercorso;
    void DisegnaFilo(const VocePercorso& passo);
    void RegistraFilo(const VocePercorso& passo, const GruppoPtr& padre);
    void ChiudiGruppo(const VocePercorso& passo, bool radice);
    void AnnotaDescrizione(const VocePercorso& passo, int32_t alto, bool radice);
    void RegistraGruppo(const GruppoPtr& g, bool radice);
    void PreparaRidisegno(bool& notaVuota);
    void Registra(const GruppoPtr& gruppo, bool misura);
    uint32_t TestoEtichetta(const Filo& f);
    float LarghezzaTesto(uint32_t testo);

    const QString& Didascalia(int16_t ripetizione);
    void StampaDescrizioni();
    void ConcludiRidisegno(bool notaVuota);

    Stato& s_;
    PctDraw& canvas_;
    LblRipetizione& etichette_;
    const IlDraw& immagini_;
    const Ambiente& ambiente_;
    Operazioni& op_;
    // One step of the walk of what is drawn, in order: a group entered or left, or a thread
    // with its label. Drawing reads these instead of the tree: a long note's tree is read from
    // memory once per redraw, and its steps lie in one array.
    struct VocePercorso {
        const void* oggetto;     // the Filo or the Gruppo
        const void* riferimento; // the FiloPtr or GruppoPtr that holds it in the tree
        uint32_t testo;          // a thread's label, an index into testi_
        int32_t numero;          // a thread's 1-based position in its group; a group's ID
        int16_t ripetizione;     // a group's repeat count
        bool parentesi;          // whether a group holds more than one item
        bool descritto;          // whether a group has a description
        PassoCammino tipo;
    };
    std::vector<VocePercorso> percorso_;
    // Threads in percorso_.
    std::size_t righe_ = 0;
    // A group on the path of the drawing: the right edge of its content so far, the top of its
    // bracket, and the reference that holds it.
    struct Livello {
        int32_t r = 0;
        int32_t y1 = 0;
        const GruppoPtr* gruppo = nullptr;
    };
    std::vector<Livello> pila_;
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
    // The repeat-label allowance of the rows, measured afresh by each Registra.
    SpazioRipetizioni spazio_;
};

} // namespace teliera
