#include "campione_stampa.h"
#include "impaginazione.h"
#include "pagina_stampa.h"
#include "registro_stampa.h"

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
    ParentesiRiga(Surface& Dest, const Impaginazione& imp, float u, float h, bool stampante)
        : Dest_(Dest), imp_(imp), u_(u), h_(h), stampante_(stampante), destra_(Dest.ScaleWidth()),
          spessore_(stampante ? SpessoreParentesiStampante : Dest.DrawWidth()),
          inizio_(stampante ? imp.parentesi.size() : 0, 0) {}

    // Draws row `r`'s brackets and repeat labels at `y`; whether they all stand within the
    // right edge, so that the row's description may follow them.
    bool Traccia(std::size_t r, float y, bool inizioPagina) {
        const bool fineTratto =
            stampante_ && (r + 1 == imp_.righe.size() || Dest_.ScaleHeight() < (y + h_) + h_);
        const float spessorePrima = Dest_.DrawWidth();
        Dest_.SetDrawWidth(spessore_);
        bool dentro = true;
        for (uint32_t b = imp_.righe[r].parentesi; b != Nessuno; b = imp_.parentesi[b].esterna) {
            const ParentesiImpaginata& g = imp_.parentesi[b];
            // Only a bracket placed by the ones inside it can pass the edge.
            if (g.toccata && g.x - u_ > destra_) {
                dentro = false;
                break;
            }
            TrattoParentesi(b, r, y, inizioPagina, fineTratto);
        }
        Dest_.SetDrawWidth(spessorePrima);
        return dentro;
    }

private:
    // One bracket's piece on row `r`.
    void TrattoParentesi(uint32_t b, std::size_t r, float y, bool inizioPagina, bool fineTratto) {
        const ParentesiImpaginata& g = imp_.parentesi[b];
        const float x = g.x;
        if (g.primaRiga == r)
            SaltaStampa([&] { Dest_.Line(x - u_, y, x, y, Nero); });
        if (g.ultimaRiga == r) {
            Dest_.SetCurrentX(x + u_);
            Dest_.SetCurrentY(y);
            SaltaStampa([&] { Dest_.Print(g.etichetta); });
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
    }

    Surface& Dest_;
    const Impaginazione& imp_;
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

    RegoleImpaginazione regole;
    regole.preRipetizione = opzioni.PreRipetizione;
    regole.x0 = x0;
    regole.h = h;
    regole.u = u;
    regole.campioni = !opzioni.Colori.empty();
    const Impaginazione imp = Impagina(GruppoBase, regole, [&](std::string_view testo) {
        std::optional<float> w;
        SaltaStampa([&] { w = Dest.TextWidth(testo); });
        return w;
    });
    const auto N = static_cast<float>(imp.righe.size());

    float Y2 = FineGriglia(Dest, y0 + h * (N + 1));
    SaltaStampa([&] { DisegnaGrigliaStampa(Dest, y0, Y2, h); });

    ParentesiRiga parentesi(Dest, imp, u, h, printer != nullptr);
    float y = y0;
    float i = 0;
    bool inizioPagina = true;
    for (std::size_t r = 0; r < imp.righe.size(); ++r) {
        const RigaImpaginata& riga = imp.righe[r];
        const Filo& f = *riga.filo;
        if (printer && Dest.ScaleHeight() < y + h) {
            y = NuovaPaginaStampa(*printer, Dest, x0, Articolo, Logo, h);
            Y2 = Minimo(Dest.ScaleHeight(), y + h * (N + 1 - i));
            SaltaStampa([&] { DisegnaGrigliaStampa(Dest, y, Y2, h); });
            inizioPagina = true;
        }
        if (regole.campioni)
            SaltaStampa(
                [&] { StampaCampione(Dest, opzioni.Colori, f.Colore(), imp.xCampioni, y, h); });
        Dest.SetCurrentX(imp.xEtichette);
        Dest.SetCurrentY(y);
        SaltaStampa([&] { Dest.Print(f.Etichetta()); });
        // When the row's brackets run past the right edge, so does the description column.
        if (parentesi.Traccia(r, y, inizioPagina) && riga.descrizione != Nessuno)
            StampaDescrizione(Dest, *imp.parentesi[riga.descrizione].gruppo, imp.xDescrizioni, y);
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
