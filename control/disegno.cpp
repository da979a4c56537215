#include "disegno.h"

#include "campioni.h"
#include "operazioni.h"
#include "salta.h"
#include "stato.h"

#include <teliera/ambiente.h>
#include <teliera/cammino.h>
#include <teliera/colori.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/il_draw.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>

#include <QWidget>

#include <algorithm>
#include <limits>

namespace teliera {

namespace {

constexpr uint32_t ColoreGriglia = 0xF4F4F4;
constexpr int32_t XIconaErrore = 22;
constexpr int32_t DistanzaParentesi = 12;
constexpr int32_t Tacca = 6;
constexpr int32_t SpazioLivello = 18;

QString Testo(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Disegno::Disegno(Stato& stato, PctDraw& canvas, LblRipetizione& etichette, const IlDraw& immagini,
                 const Ambiente& ambiente, Operazioni& operazioni)
    : s_(stato), canvas_(canvas), etichette_(etichette), immagini_(immagini), ambiente_(ambiente),
      op_(operazioni) {}

void Disegno::DisegnaGriglia() {
    canvas_.Cls();
    const QColor colore = ColoreDaNumero(ColoreGriglia);
    const int64_t h = s_.AltezzaRiga;
    const int64_t alto = canvas_.ScaleHeight();
    // The canvas widens to the diagram only once the note is laid out, and diagram positions
    // are 16-bit: the grid covers that widest canvas from the start. Its columns are a few
    // thousand tall lines at most, and the rows cost the same however long they are.
    const int64_t largo =
        std::max<int64_t>(canvas_.ScaleWidth(), std::numeric_limits<int16_t>::max());
    // Each loop tests the line drawn before, so the last line lies just beyond the edge.
    int64_t y = 0;
    for (int64_t i = 1; y <= alto; ++i) {
        y = i * h;
        canvas_.Line(0, static_cast<float>(y), static_cast<float>(largo), static_cast<float>(y),
                     colore);
    }
    int64_t x = 0;
    for (int64_t i = 0; x <= largo; ++i) {
        x = Stato::Margine + i * h;
        canvas_.Line(static_cast<float>(x), 0, static_cast<float>(x), static_cast<float>(alto),
                     colore);
    }
}

int32_t Disegno::Disegna(const GruppoPtr& gruppo) {
    if (!ambiente_.UserMode() || !gruppo)
        return 0;
    // A full redraw is the one of the note itself, whatever back link the host's group carries.
    const bool radice = gruppo == s_.GruppoNota;
    bool notaVuota = false;
    if (radice)
        PreparaRidisegno(notaVuota);
    const int32_t r = DisegnaElementi(gruppo, radice);
    if (radice) {
        s_.TabellaFili.resize(static_cast<std::size_t>(s_.ConteggioFili) + 1);
        sequenza_.clear();
        testi_.clear();
        ConcludiRidisegno(notaVuota);
    }
    return r;
}

namespace {

// The note's threads in the order the drawing meets them, without taking a reference to each:
// the redraw holds the note, and a reference count touched per thread costs more than the walk.
void Sequenza(const Gruppo& g, std::vector<const Filo*>& out) {
    Cammino<> c(g);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza())
        if (passo == PassoCammino::Filo)
            out.push_back(c.FiloAttuale().get());
}

} // namespace

void Disegno::PreparaRidisegno(bool& notaVuota) {
    const GruppoPtr& nota = s_.GruppoNota;
    const int32_t h = s_.AltezzaRiga;
    Salta([&] { etichette_.UnloadAll(); });
    sequenza_.clear();
    testi_.clear();
    prossimo_ = 0;
    Salta([&] { Sequenza(*nota, sequenza_); });
    Salta([&] {
        const QSize schermo = ambiente_.DimensioniSchermo();
        const int64_t righe = (static_cast<int64_t>(sequenza_.size()) + 1) * h;
        const int64_t alto =
            std::min<int64_t>(std::max<int64_t>(righe, schermo.height()), QWIDGETSIZE_MAX);
        canvas_.resize(schermo.width(), static_cast<int>(alto));
    });
    Salta([&] { DisegnaGriglia(); });
    canvas_.SetCurrentX(Stato::Margine);
    canvas_.SetCurrentY(0);
    s_.LarghezzaEtichette = 0;
    s_.ConteggioFili = 0;
    s_.TabellaGruppi.assign(1, nullptr);
    // Entry 0 stays empty; the rows are written over the old ones and the table is cut to the
    // rows drawn at the end, so each entry's thread is touched once instead of twice.
    s_.TabellaFili.resize(std::max<std::size_t>(s_.TabellaFili.size(), 1));
    s_.TabellaFili[0] = VoceFilo{};
    s_.DescrizioniGruppi.clear();
    Salta([&] {
        if (nota->Dimensione() == 0) {
            s_.IndiceSelezionato = 0;
            op_.InserisciDopo(false);
            notaVuota = true;
            sequenza_.clear();
            Sequenza(*nota, sequenza_);
        }
    });
    LarghezzeEtichette();
}

QString Disegno::TestoEtichetta(const Filo& f) {
    // Labels repeat all through a note: one text per distinct label, shared by its rows.
    std::string chiave = f.Etichetta();
    auto it = etichetteNote_.find(chiave);
    if (it != etichetteNote_.end())
        return it->second;
    QString testo = Testo(chiave);
    if (etichetteNote_.size() < 4096)
        etichetteNote_.emplace(std::move(chiave), testo);
    return testo;
}

void Disegno::LarghezzeEtichette() {
    // The two passes over the threads in one: the largest allowance plus the final
    // FineEtichette is the largest of the sums.
    testi_.reserve(sequenza_.size());
    spazi_.clear();
    float spazioMassimo = 0;
    GruppoPtr padrePrima;
    float spazioPrima = 0;
    bool spazioNoto = false;
    for (const Filo* f : sequenza_) {
        testi_.push_back(QString());
        Salta([&] {
            testi_.back() = TestoEtichetta(*f);
            const float w = canvas_.TextWidth(testi_.back());
            s_.FineEtichette = std::max(
                s_.FineEtichette,
                static_cast<float>(round32(Stato::BordoRaggruppa + Stato::Margine + double(w))));
        });
        Salta([&] {
            // The threads of one group come one after another: their allowance is one.
            GruppoPtr padre = f->Padre();
            if (!spazioNoto || padre != padrePrima) {
                spazioPrima = SpazioRipetizioni(padre);
                padrePrima = std::move(padre);
                spazioNoto = true;
            }
            spazioMassimo = std::max(spazioMassimo, spazioPrima);
        });
    }
    if (!sequenza_.empty())
        s_.FineRipetizioni = std::max(s_.FineRipetizioni, spazioMassimo + s_.FineEtichette);
}

Disegno::Scarto Disegno::Scarto::Dopo(const Scarto& f) const {
    // (this after f)(n) = f(n) + this[parity of f(n)], and f(n) has the parity of n + f[n].
    return {f.pari + ((f.pari & 1) ? dispari : pari),
            f.dispari + ((f.dispari & 1) ? pari : dispari)};
}

float Disegno::SpazioRipetizioni(const GruppoPtr& padre) {
    // The allowance walks from the group up its back links to the note, rounding at each
    // level. Rounding half to even makes a level's step depend only on whether the sum below
    // it is even, so the walk from a group is the one from its parent after its own step:
    // each group is measured once, however deep the note.
    std::vector<std::pair<const Gruppo*, Scarto>> catena;
    std::unordered_set<const Gruppo*> visti;
    Scarto h;
    bool ciclo = false;
    for (GruppoPtr g = padre; g && g != s_.GruppoNota;) {
        if (const auto noto = spazi_.find(g.get()); noto != spazi_.end()) {
            h = noto->second;
            break;
        }
        if (!visti.insert(g.get()).second) {
            // Back links that come round again: the walk ends where it began, so what it finds
            // holds for this group alone.
            ciclo = true;
            break;
        }
        GruppoPtr sopra = g->Padre();
        if (!sopra) {
            catena.emplace_back(g.get(), Scarto{});
            break;
        }
        const QString testo = s_.PreRipetizione + QString::number(g->Ripetizione());
        const double passo = SpazioLivello + double(canvas_.TextWidth(testo));
        catena.emplace_back(g.get(), Scarto{roundHalfEven(passo), roundHalfEven(1 + passo) - 1});
        g = std::move(sopra);
    }
    for (auto it = catena.rbegin(); it != catena.rend(); ++it) {
        h = h.Dopo(it->second);
        if (!ciclo)
            spazi_.emplace(it->first, h);
    }
    return static_cast<float>(h.pari);
}

int32_t Disegno::DisegnaElementi(const GruppoPtr& gruppo, bool radice) {
    const int32_t h = s_.AltezzaRiga;
    const int32_t B = Stato::BordoRaggruppa;
    // Each group on the path keeps the right edge of its content so far and the top of its
    // bracket; a group already on the path is passed over, as drawing it again would never end.
    struct Livello {
        int32_t r;
        int32_t y1;
    };
    int32_t risultato = 0;
    Cammino<Livello> c(gruppo);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            if (c.Livello() == 0)
                continue;
            if (radice && c.Livello() == 1)
                s_.DescrizioniGruppi.clear();
            c.Dati().y1 = round32(canvas_.CurrentY());
        } else if (passo == PassoCammino::Filo) {
            const FiloPtr& f = c.FiloAttuale();
            ++s_.ConteggioFili;
            const bool inOrdine = prossimo_ < sequenza_.size() && sequenza_[prossimo_] == f.get();
            const QString etichetta = inOrdine ? testi_[prossimo_++] : TestoEtichetta(*f);
            if (etichetta.isEmpty())
                Salta([&] {
                    const double alto = double(roundHalfEven(immagini_.ImageHeight()));
                    const double y = canvas_.CurrentY() + (h - alto) / 2;
                    canvas_.PaintPicture(immagini_.ListImages(QStringLiteral("ERR")), XIconaErrore,
                                         static_cast<float>(round32(y)));
                });
            canvas_.SetCurrentX(B + Stato::Margine);
            canvas_.Print(etichetta, false);
            int32_t& r = c.Dati().r;
            r = std::max(r, round32(canvas_.CurrentX()));
            s_.LarghezzaEtichette =
                std::max(s_.LarghezzaEtichette, round32(canvas_.TextWidth(etichetta)));
            canvas_.Print(QString(), true);
            const GruppoPtr& padre = *c.PtrGruppo();
            const int32_t i = static_cast<int32_t>(c.Posizione());
            const auto k = static_cast<std::size_t>(s_.ConteggioFili);
            if (k < s_.TabellaFili.size()) {
                // An edit leaves most rows as they were: an unchanged reference is not copied.
                VoceFilo& voce = s_.TabellaFili[k];
                if (voce.Filo != f)
                    voce.Filo = f;
                voce.Posizione = i;
                if (voce.Padre != padre)
                    voce.Padre = padre;
            } else {
                s_.TabellaFili.push_back(VoceFilo{f, i, padre});
            }
        } else if (c.Livello() == 0) {
            risultato = c.Dati().r;
        } else {
            const GruppoPtr& g = *c.PtrGruppo();
            const bool sottoRadice = radice && c.Livello() == 1;
            const int32_t y1 = c.Dati().y1;
            const int32_t interno = c.Dati().r;
            int32_t& r = c.DatiSopra().r;
            const int32_t x =
                round32(double(std::max(s_.FineEtichette, float(interno))) + DistanzaParentesi);
            const int32_t y2 = round32(canvas_.CurrentY());
            if (g->Dimensione() > 1) {
                const QColor colore = canvas_.ForeColor();
                canvas_.Line(x, y1, x, y2, colore);
                canvas_.Line(x - Tacca, y1, x + 1, y1, colore);
                canvas_.Line(x - Tacca, y2, x + 1, y2, colore);
            }
            const int l = etichette_.Load();
            etichette_.SetTag(l, QString::number(g->ID()));
            etichette_.SetCaption(l, g->Ripetizione() > 1
                                         ? s_.PreRipetizione + QString::number(g->Ripetizione())
                                         : QStringLiteral("..."));
            etichette_.Move(l, x + Tacca, y2 - etichette_.Item(l).Height);
            etichette_.SetVisible(l, true);
            const Etichetta& L = etichette_.Item(l);
            r = std::max(r, L.Left + L.Width);
            s_.DescrizioniGruppi.push_back(DescrizioneGruppo{L.Top, g->Descrizione()});
            if (sottoRadice)
                StampaDescrizioni();
            s_.TabellaGruppi.push_back(g);
            canvas_.SetCurrentY(y2);
        }
    }
    return risultato;
}

void Disegno::StampaDescrizioni() {
    const auto& d = s_.DescrizioniGruppi;
    // Of the groups whose labels stand at one height, the last finished (the outermost) shows.
    for (std::size_t k = 0; k < d.size(); ++k) {
        if (k + 1 < d.size() && d[k + 1].Top == d[k].Top)
            continue;
        canvas_.SetCurrentX(double(s_.AltezzaRiga) + double(s_.FineRipetizioni));
        canvas_.SetCurrentY(d[k].Top);
        canvas_.Print(Testo(d[k].Testo), true);
    }
}

void Disegno::ConcludiRidisegno(bool notaVuota) {
    const int32_t h = s_.AltezzaRiga;
    int32_t largo = 0;
    for (const GruppoPtr& g : s_.TabellaGruppi)
        if (g)
            largo = std::max(largo, round32(canvas_.TextWidth(Testo(g->Descrizione()))));
    Salta([&] { s_.LarghezzaDisegno = round32(double(h) + s_.FineRipetizioni + largo); });
    Salta([&] { s_.AltezzaDisegno = round32((double(s_.ConteggioFili) + 1) * h); });
    Salta([&] { op_.AggiornaScrollbar(); });
    Salta([&] { DisegnaCampioni(s_, canvas_); });
    s_.IndiceSelezionato = std::min(s_.IndiceSelezionato, s_.ConteggioFili);
    Salta([&] { op_.Seleziona(s_.IndiceSelezionato); });
    // A panel left without a current thread would edit none.
    if (!s_.RigaValida(s_.IndiceSelezionato))
        Salta([&] { op_.NascondiPannelloFilo(); });
    if (notaVuota)
        Salta([&] { op_.MostraPannelloFilo(); });
    op_.SegnalaUpdate();
}

} // namespace teliera
