#include "campione_stampa.h"

#include <teliera/common.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/intestazione.h>
#include <teliera/stampa.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace teliera {

namespace {

constexpr Colore Nero = 0;

// The root of the tree that holds `g`; a back link that loops ends the walk.
const Gruppo* Radice(const GruppoPtr& g) {
    std::unordered_set<const Gruppo*> visti;
    GruppoPtr r = g;
    while (visti.insert(r.get()).second) {
        GruppoPtr padre = r->Padre();
        if (!padre)
            break;
        r = std::move(padre);
    }
    return r.get();
}

// Calls visita(g) for each bracket group g of f, innermost first: its enclosing groups up to,
// not including, the root. The walk also stops at a missing link and at a group met twice (back
// links in a loop); `visti` is scratch space, so the check costs a lookup per group.
template <typename Visita>
void PerOgniGruppoParentesi(const Filo& f, const Gruppo* radice,
                            std::unordered_set<const Gruppo*>& visti, Visita&& visita) {
    visti.clear();
    GruppoPtr g = f.Padre();
    while (g && g.get() != radice) {
        GruppoPtr padre = g->Padre();
        if (!padre || !visti.insert(g.get()).second)
            return;
        visita(*g);
        g = std::move(padre);
    }
}

// Whether item e of a group is the object at p.
template <typename Ptr> bool E(const Elemento& e, const void* p) {
    const Ptr* q = std::get_if<Ptr>(&e);
    return q != nullptr && q->get() == p;
}

// Whether f stands first among the items of its own group.
bool PrimoDelSuoGruppo(const Filo& f) {
    const GruppoPtr p = f.Padre();
    return p && p->Dimensione() > 0 && E<FiloPtr>(p->Elementi()[0], &f);
}

// Whether g stands last among the items of its own group.
bool UltimoDelSuoGruppo(const Gruppo& g) {
    const GruppoPtr p = g.Padre();
    return p && p->Dimensione() > 0 && E<GruppoPtr>(p->Elementi()[p->Dimensione() - 1], &g);
}

// What one call keeps about each bracket group: the ends of its Sequenza and its repeat label.
struct DatiGruppo {
    const Filo* primo = nullptr;
    const Filo* ultimo = nullptr;
    std::string etichetta;
    float larghezza = 0;
};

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
    Salta([&] { h = Dest.TextHeight("|"); });
    const std::vector<FiloPtr> S = GruppoBase->Sequenza();
    const auto N = static_cast<float>(S.size());
    const Gruppo* radice = Radice(GruppoBase);
    std::unordered_set<const Gruppo*> visti;

    // Groups stay alive for the call: those under GruppoBase are its own, those above it are
    // held by the root that their back links reach.
    std::unordered_map<const Gruppo*, DatiGruppo> dati;
    for (const FiloPtr& f : S) {
        PerOgniGruppoParentesi(*f, radice, visti, [&](const Gruppo& g) {
            auto [it, nuovo] = dati.try_emplace(&g);
            if (!nuovo)
                return;
            const std::vector<FiloPtr> s = g.Sequenza();
            if (!s.empty()) {
                it->second.primo = s.front().get();
                it->second.ultimo = s.back().get();
            }
            it->second.etichetta = opzioni.PreRipetizione + std::to_string(g.Ripetizione());
            Salta([&] { it->second.larghezza = Dest.TextWidth(it->second.etichetta); });
        });
    }

    // With yarn colours the labels start one square further right, after the swatch.
    const float xEtichette = opzioni.Colori.empty() ? x0 : x0 + h;
    float L = 0;
    for (const FiloPtr& f : S)
        Salta([&] { L = Massimo(L, xEtichette + Dest.TextWidth(f->Etichetta())); });

    float R = 0;
    for (const FiloPtr& f : S) {
        float x = L;
        PerOgniGruppoParentesi(*f, radice, visti,
                               [&](const Gruppo& g) { x = x + 3 + dati[&g].larghezza; });
        R = Massimo(R, x);
    }

    std::unordered_map<int32_t, float> B;
    for (const FiloPtr& f : S) {
        if (!PrimoDelSuoGruppo(*f))
            continue;
        float m = 0;
        PerOgniGruppoParentesi(*f, radice, visti, [&](const Gruppo& g) {
            auto [it, nuovo] = B.try_emplace(g.ID(), L);
            if (it->second < m)
                it->second = m;
            m = it->second + 3 + dati[&g].larghezza;
        });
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
    Salta([&] { DisegnaGrigliaStampa(Dest, y0, Y2, h); });

    float y = y0;
    float i = 0;
    for (const FiloPtr& f : S) {
        if (printer && Dest.ScaleHeight() < y + h) {
            printer->NewPage();
            Salta([&] { StampaIntestazione(Dest, x0, Articolo, Logo); });
            y = Dest.CurrentY();
            if (Dest.ScaleHeight() < y + h)
                throw Errore("Stampa: l'intestazione e una riga non stanno in una pagina");
            Y2 = Minimo(Dest.ScaleHeight(), y + h * (N + 1 - i));
            Salta([&] { DisegnaGrigliaStampa(Dest, y, Y2, h); });
        }
        if (!opzioni.Colori.empty())
            Salta([&] { StampaCampione(Dest, opzioni.Colori, f->Colore(), x0, y, h); });
        Dest.SetCurrentX(xEtichette);
        Dest.SetCurrentY(y);
        Salta([&] { Dest.Print(f->Etichetta()); });

        const Gruppo* descritto = nullptr;
        PerOgniGruppoParentesi(*f, radice, visti, [&](const Gruppo& g) {
            const DatiGruppo& d = dati[&g];
            auto b = B.find(g.ID());
            // A group whose first thread is reached by no walk stands right of the labels.
            const float x = (b == B.end() ? L : b->second) + 2;
            if (d.primo == f.get())
                Salta([&] { Dest.Line(x - 1, y, x, y, Nero); });
            if (d.ultimo == f.get()) {
                Dest.SetCurrentX(x + 1);
                Dest.SetCurrentY(y);
                Salta([&] { Dest.Print(d.etichetta); });
                // Inner groups come first: the last one to qualify is the outermost.
                if (g.Padre() == GruppoBase || !UltimoDelSuoGruppo(g))
                    descritto = &g;
                Salta([&] { Dest.Line(x - 1, y + h, x, y + h, Nero); });
            }
            Salta([&] { Dest.Line(x, y + h, x, y, Nero); });
        });
        // Printed after every repeat label of the row: a description on several lines moves
        // the text position down, and the labels must stay on their row.
        if (descritto) {
            std::string testo = descritto->Descrizione();
            Dest.SetCurrentX(R + h);
            Dest.SetCurrentY(y);
            Salta([&] { SpezzaTesto(Dest, testo, Dest.CurrentX(), -1); });
            StampaTesto(testo, Dest, Dest.CurrentX(), Dest.CurrentY());
        }
        y = y + h;
        i = i + 1;
    }
    Dest.SetCurrentX(x0);
    Dest.SetCurrentY(y);
    if (opzioni.Riepilogo)
        StampaRiepilogo(Dest, x0, Articolo, Logo, *GruppoBase, opzioni);
}

} // namespace teliera
