#include "campione_stampa.h"
#include "colonne_stampa.h"
#include "pagina_stampa.h"
#include "registro_stampa.h"
#include "righe_stampa.h"

#include <teliera/common.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/stampa.h>

#include <string>
#include <vector>

namespace teliera {

namespace {

constexpr Colore Nero = 0;

// On paper a bracket must read as a stroke beside the grid's hairlines: this many pixels of the
// screen wide.
constexpr float SpessoreParentesiStampante = 1.5F;

// The brackets of a printout, drawn row by row beside the labels.
class ParentesiRiga {
public:
    ParentesiRiga(Surface& Dest, const RigheStampa& righe, const ColonneStampa& colonne, float u,
                  float h, bool stampante)
        : Dest_(Dest), righe_(righe), colonne_(colonne), u_(u), h_(h), stampante_(stampante),
          destra_(Dest.ScaleWidth()),
          spessore_(stampante ? SpessoreParentesiStampante : Dest.DrawWidth()),
          inizio_(stampante ? righe.gruppi.size() : 0, 0) {}

    // Draws row `r`'s brackets and repeat labels at `y`; the bracket whose description the row
    // takes, or Nessuno when there is none or the row's brackets run past the right edge.
    uint32_t Traccia(std::size_t r, float y, bool inizioPagina) {
        const bool fineTratto =
            stampante_ && (r + 1 == righe_.fili.size() || Dest_.ScaleHeight() < (y + h_) + h_);
        const float spessorePrima = Dest_.DrawWidth();
        Dest_.SetDrawWidth(spessore_);
        uint32_t descritto = Nessuno;
        for (uint32_t b = righe_.parentesi[r]; b != Nessuno; b = righe_.gruppi[b].esterna) {
            // A bracket that no walk placed stands right of the labels.
            const bool toccata = colonne_.toccata[b];
            const float x = (toccata ? colonne_.posizione[b] : colonne_.fineEtichette) + 2 * u_;
            if (toccata && x - u_ > destra_) {
                descritto = Nessuno;
                break;
            }
            if (TrattoParentesi(b, r, x, y, inizioPagina, fineTratto))
                descritto = b;
        }
        Dest_.SetDrawWidth(spessorePrima);
        return descritto;
    }

private:
    // One bracket's piece on row `r`; whether the group's description may stand there.
    bool TrattoParentesi(uint32_t b, std::size_t r, float x, float y, bool inizioPagina,
                         bool fineTratto) {
        const ParentesiStampa& g = righe_.gruppi[b];
        bool descrive = false;
        if (g.primaRiga == r)
            SaltaStampa([&] { Dest_.Line(x - u_, y, x, y, Nero); });
        if (g.ultimaRiga == r) {
            Dest_.SetCurrentX(x + u_);
            Dest_.SetCurrentY(y);
            SaltaStampa([&] { Dest_.Print(g.etichetta); });
            // Inner groups come first: the last one to qualify is the outermost.
            descrive = g.descrivibile;
            SaltaStampa([&] { Dest_.Line(x - u_, y + h_, x, y + h_, Nero); });
        }
        if (!stampante_) {
            SaltaStampa([&] { Dest_.Line(x, y + h_, x, y, Nero); });
        } else {
            // On a printer each bracket is one stroke per page, from its first row there to its
            // last.
            if (g.primaRiga == r || inizioPagina)
                inizio_[b] = y;
            if (g.ultimaRiga == r || fineTratto)
                SaltaStampa([&] { Dest_.Line(x, y + h_, x, inizio_[b], Nero); });
        }
        return descrive;
    }

    Surface& Dest_;
    const RigheStampa& righe_;
    const ColonneStampa& colonne_;
    const float u_;
    const float h_;
    const bool stampante_;
    // Brackets beyond the right edge cannot be seen; outer brackets stand further right.
    const float destra_;
    const float spessore_;
    std::vector<float> inizio_;
};

// Printed after every repeat label of the row: a description on several lines moves the text
// position down, and the labels must stay on their row.
void StampaDescrizione(Surface& Dest, const Gruppo& gruppo, float x, float y) {
    std::string testo = gruppo.Descrizione();
    Dest.SetCurrentX(x);
    Dest.SetCurrentY(y);
    SaltaStampa([&] { SpezzaTesto(Dest, testo, Dest.CurrentX(), -1); });
    StampaTesto(testo, Dest, Dest.CurrentX(), Dest.CurrentY());
}

// The bottom of the first page's grid; a picture box grows to hold the whole list.
float FineGriglia(Surface& Dest, float fineLista) {
    if (auto* box = dynamic_cast<PictureBox*>(&Dest)) {
        const float altezza = Dest.ScaleY(fineLista, Dest.ScaleMode(), box->ContainerScaleMode());
        if (altezza > box->Height())
            box->SetHeight(altezza);
    } else if (dynamic_cast<Printer*>(&Dest)) {
        return Minimo(Dest.ScaleHeight(), fineLista);
    }
    return fineLista;
}

} // namespace

void Stampa(Surface& Dest, std::string_view Articolo, const QImage& Logo,
            const GruppoPtr& GruppoBase, const OpzioniStampa& opzioni) {
    if (!GruppoBase)
        throw Errore("Stampa: nessun gruppo da stampare");
    auto* printer = dynamic_cast<Printer*>(&Dest);

    const float x0 = Dest.CurrentX();
    const float y0 = Dest.CurrentY();
    float h = 0;
    SaltaStampa([&] { h = Dest.TextHeight("|"); });
    // The gaps between a label, its bracket and the repeat label are pixels of the screen, as
    // on the diagram and the preview, whatever unit the surface measures in.
    const float u = Dest.ScaleX(15, Unit::Twip, Dest.ScaleMode());

    const RigheStampa righe = RaccogliRighe(GruppoBase, opzioni.PreRipetizione);
    const std::vector<const Filo*>& S = righe.fili;
    const auto N = static_cast<float>(S.size());
    const ColonneStampa colonne = MisuraColonne(Dest, righe, x0, h, u, !opzioni.Colori.empty());

    float Y2 = FineGriglia(Dest, y0 + h * (N + 1));
    SaltaStampa([&] { DisegnaGrigliaStampa(Dest, y0, Y2, h); });

    ParentesiRiga parentesi(Dest, righe, colonne, u, h, printer != nullptr);
    float y = y0;
    float i = 0;
    bool inizioPagina = true;
    for (std::size_t r = 0; r < S.size(); ++r) {
        const Filo& f = *S[r];
        if (printer && Dest.ScaleHeight() < y + h) {
            y = NuovaPaginaStampa(*printer, Dest, x0, Articolo, Logo, h);
            Y2 = Minimo(Dest.ScaleHeight(), y + h * (N + 1 - i));
            SaltaStampa([&] { DisegnaGrigliaStampa(Dest, y, Y2, h); });
            inizioPagina = true;
        }
        if (!opzioni.Colori.empty())
            SaltaStampa([&] { StampaCampione(Dest, opzioni.Colori, f.Colore(), x0, y, h); });
        Dest.SetCurrentX(colonne.xEtichette);
        Dest.SetCurrentY(y);
        SaltaStampa([&] { Dest.Print(f.Etichetta()); });
        // When the row's brackets run past the right edge, so does the description column.
        const uint32_t descritto = parentesi.Traccia(r, y, inizioPagina);
        if (descritto != Nessuno)
            StampaDescrizione(Dest, *righe.gruppi[descritto].gruppo, colonne.fineRipetizioni + h,
                              y);
        inizioPagina = false;
        y = y + h;
        i = i + 1;
    }
    Dest.SetCurrentX(x0);
    Dest.SetCurrentY(y);
    if (opzioni.Riepilogo)
        StampaRiepilogo(Dest, x0, Articolo, Logo, *GruppoBase, opzioni);
}

} // namespace teliera
