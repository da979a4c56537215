#include "campione_stampa.h"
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

} // namespace

void Stampa(Surface& Dest, std::string_view Articolo, const QImage& Logo,
            const GruppoPtr& GruppoBase, const OpzioniStampa& opzioni) {
    if (!GruppoBase)
        throw Errore("Stampa: nessun gruppo da stampare");
    auto* printer = dynamic_cast<Printer*>(&Dest);
    auto* box = dynamic_cast<PictureBox*>(&Dest);

    const float x0 = Dest.CurrentX();
    const float y0 = Dest.CurrentY();
    float h = 0;
    SaltaStampa([&] { h = Dest.TextHeight("|"); });
    // The gaps between a label, its bracket and the repeat label are pixels of the screen, as
    // on the diagram and the preview, whatever unit the surface measures in.
    const float u = Dest.ScaleX(15, Unit::Twip, Dest.ScaleMode());

    const RigheStampa righe = RaccogliRighe(GruppoBase, opzioni.PreRipetizione);
    const std::vector<const Filo*>& S = righe.fili;
    const std::vector<ParentesiStampa>& gruppi = righe.gruppi;
    const auto N = static_cast<float>(S.size());

    std::vector<float> larghezza(gruppi.size(), 0);
    for (std::size_t b = 0; b < gruppi.size(); ++b)
        SaltaStampa([&] { larghezza[b] = Dest.TextWidth(gruppi[b].etichetta); });

    // With yarn colours the labels start one square further right, after the swatch.
    const float xEtichette = opzioni.Colori.empty() ? x0 : x0 + h;
    float L = 0;
    for (const Filo* f : S)
        SaltaStampa([&] { L = Massimo(L, xEtichette + Dest.TextWidth(f->Etichetta())); });

    // Each bracket carries the room its repeat label and those outside it take, so a row adds
    // its innermost bracket's instead of walking up every enclosing one.
    std::vector<float> spazio(gruppi.size(), 0);
    for (auto it = righe.ordineChiusura.rbegin(); it != righe.ordineChiusura.rend(); ++it) {
        const uint32_t esterna = gruppi[*it].esterna;
        spazio[*it] = (esterna == Nessuno ? 0 : spazio[esterna]) + 3 * u + larghezza[*it];
    }
    float R = 0;
    for (const uint32_t b : righe.parentesi)
        R = Massimo(R, b == Nessuno ? L : L + spazio[b]);

    // A bracket stands right of the labels and clears the repeat label of every bracket inside
    // it that a thread first in its group reaches; inner brackets are settled first.
    std::vector<float> B(gruppi.size(), L);
    std::vector<float> minimo(gruppi.size(), 0);
    std::vector<bool> toccata(gruppi.size());
    for (std::size_t b = 0; b < gruppi.size(); ++b)
        toccata[b] = gruppi[b].toccata;
    for (const uint32_t b : righe.ordineChiusura) {
        if (!toccata[b])
            continue;
        if (B[b] < minimo[b])
            B[b] = minimo[b];
        const uint32_t esterna = gruppi[b].esterna;
        if (esterna != Nessuno) {
            toccata[esterna] = true;
            minimo[esterna] = Massimo(minimo[esterna], B[b] + 3 * u + larghezza[b]);
        }
    }

    const float fineLista = y0 + h * (N + 1);
    float Y2 = fineLista;
    if (box) {
        const float altezza = Dest.ScaleY(fineLista, Dest.ScaleMode(), box->ContainerScaleMode());
        if (altezza > box->Height())
            box->SetHeight(altezza);
    } else if (printer) {
        Y2 = Minimo(Dest.ScaleHeight(), fineLista);
    }
    SaltaStampa([&] { DisegnaGrigliaStampa(Dest, y0, Y2, h); });

    // Brackets beyond the right edge cannot be seen; outer brackets stand further right.
    const float destra = Dest.ScaleWidth();
    const float spessore = printer ? SpessoreParentesiStampante : Dest.DrawWidth();
    // On a printer each bracket is one stroke per page, from its first row there to its last.
    std::vector<float> inizio(printer ? gruppi.size() : 0, 0);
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
        Dest.SetCurrentX(xEtichette);
        Dest.SetCurrentY(y);
        SaltaStampa([&] { Dest.Print(f.Etichetta()); });

        const bool fineTratto = printer && (r + 1 == S.size() || Dest.ScaleHeight() < (y + h) + h);
        const float spessorePrima = Dest.DrawWidth();
        Dest.SetDrawWidth(spessore);
        uint32_t descritto = Nessuno;
        bool oltreIlBordo = false;
        for (uint32_t b = righe.parentesi[r]; b != Nessuno; b = gruppi[b].esterna) {
            const ParentesiStampa& g = gruppi[b];
            // A bracket that no walk placed stands right of the labels.
            const float x = (toccata[b] ? B[b] : L) + 2 * u;
            if (toccata[b] && x - u > destra) {
                oltreIlBordo = true;
                break;
            }
            if (g.primaRiga == r)
                SaltaStampa([&] { Dest.Line(x - u, y, x, y, Nero); });
            if (g.ultimaRiga == r) {
                Dest.SetCurrentX(x + u);
                Dest.SetCurrentY(y);
                SaltaStampa([&] { Dest.Print(g.etichetta); });
                // Inner groups come first: the last one to qualify is the outermost.
                if (g.descrivibile)
                    descritto = b;
                SaltaStampa([&] { Dest.Line(x - u, y + h, x, y + h, Nero); });
            }
            if (!printer) {
                SaltaStampa([&] { Dest.Line(x, y + h, x, y, Nero); });
            } else {
                if (g.primaRiga == r || inizioPagina)
                    inizio[b] = y;
                if (g.ultimaRiga == r || fineTratto)
                    SaltaStampa([&] { Dest.Line(x, y + h, x, inizio[b], Nero); });
            }
        }
        Dest.SetDrawWidth(spessorePrima);
        // Printed after every repeat label of the row: a description on several lines moves
        // the text position down, and the labels must stay on their row. When the row's
        // brackets run past the right edge, so does the description column.
        if (descritto != Nessuno && !oltreIlBordo) {
            std::string testo = gruppi[descritto].gruppo->Descrizione();
            Dest.SetCurrentX(R + h);
            Dest.SetCurrentY(y);
            SaltaStampa([&] { SpezzaTesto(Dest, testo, Dest.CurrentX(), -1); });
            StampaTesto(testo, Dest, Dest.CurrentX(), Dest.CurrentY());
        }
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
