#pragma once

#include "campione.h"
#include "schermo.h"
#include "spazio_ripetizioni.h"

#include <teliera/cammino.h>
#include <teliera/tipi.h>

#include <QRgb>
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
    void Impagina(bool radice);
    FineTesto FineEtichetta(const QString& testo) const;
    Didascalia MisuraDidascalia(int16_t ripetizione);
    void DisegnaFilo(const PassoSchermo& passo, const RigaSchermo& riga);
    void RegistraFilo(const PassoSchermo& passo, const GruppoPtr& padre);
    void ChiudiGruppo(const PassoSchermo& passo, const ParentesiSchermo& p, bool radice);
    void AnnotaDescrizione(const PassoSchermo& passo, int32_t alto, bool radice);
    void RegistraGruppo(const GruppoPtr& g, bool radice);
    void PreparaRidisegno(bool& notaVuota);
    void Registra(const GruppoPtr& gruppo, bool misura);
    uint32_t TestoEtichetta(const Filo& f);
    const FineTesto& MisuraTesto(uint32_t testo);

    void StampaDescrizioni();
    void ConcludiRidisegno(bool notaVuota);

    Stato& s_;
    PctDraw& canvas_;
    LblRipetizione& etichette_;
    const IlDraw& immagini_;
    const Ambiente& ambiente_;
    Operazioni& op_;
    // The steps of the walk of what is drawn, in order.
    std::vector<PassoSchermo> percorso_;
    // Threads in percorso_.
    std::size_t righe_ = 0;
    // The layout of the drawing under way, its arrays kept from one redraw to the next.
    ImpaginazioneSchermo impaginazione_;
    // The distinct labels: each is made, and measured once per redraw, for all its rows. The
    // first `testiNoti_` are kept from one redraw to the next; past the limit of the index, a
    // label is one entry for its row alone, dropped when the drawing ends.
    struct TestoMisurato {
        QString testo;
        FineTesto fine;    // its width, and where printing it leaves the cursor
        uint32_t giro = 0; // the redraw that measured it; 0 for none
    };
    std::vector<TestoMisurato> testi_;
    std::size_t testiNoti_ = 0;
    uint32_t giro_ = 0;
    std::unordered_map<std::string, uint32_t> indiceTesti_;
    // The caption of each repeat count drawn, made with the prefix `prefissoDidascalie_`, and
    // its size, measured once per redraw in the labels' font.
    struct DidascaliaMisurata {
        QString testo;
        int32_t larghezza = 0;
        int32_t altezza = 0;
        uint32_t giro = 0;
    };
    std::unordered_map<int16_t, DidascaliaMisurata> didascalie_;
    QString prefissoDidascalie_;
    // Entries of TabellaGruppi written by the redraw under way.
    std::size_t gruppi_ = 1;
    // The widest description of the groups drawn so far by the redraw under way.
    int32_t largoDescrizioni_ = 0;
    // The repeat-label allowance of the rows, measured afresh by each Registra.
    SpazioRipetizioni spazio_;
    // The swatch colours of the full redraw under way, and each row's index into them, row 1
    // first: taken by the walk that reads the threads, so the swatches read one array in order.
    Tavolozza<QRgb> tavolozza_;
    std::vector<uint32_t> coloriRighe_;
};

} // namespace teliera
