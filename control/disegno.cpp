#include "disegno.h"

#include "campioni.h"
#include "operazioni.h"
#include "registro.h"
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
constexpr int32_t Tacca = 6;
constexpr int32_t SpazioLivello = 18;

QString Testo(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Disegno::Disegno(Stato& stato, PctDraw& canvas, LblRipetizione& etichette, const IlDraw& immagini,
                 const Ambiente& ambiente, Operazioni& operazioni)
    : s_(stato), canvas_(canvas), etichette_(etichette), immagini_(immagini), ambiente_(ambiente),
      op_(operazioni) {
    // Entry 0 is the empty text: the label of a row whose own could not be made.
    testi_.push_back(TestoMisurato{});
    indiceTesti_.emplace(std::string(), 0);
    testiNoti_ = 1;
}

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
    // Each drawing measures the labels again, once each: the font may have changed meanwhile.
    if (++giro_ == 0)
        ++giro_;
    bool notaVuota = false;
    if (radice) {
        PreparaRidisegno(notaVuota);
    } else {
        Registra(gruppo, false);
    }
    const int32_t r = DisegnaElementi(radice);
    percorso_.clear();
    testi_.resize(testiNoti_);
    if (radice) {
        s_.TabellaFili.resize(static_cast<std::size_t>(s_.ConteggioFili) + 1);
        s_.TabellaGruppi.resize(gruppi_);
        ConcludiRidisegno(notaVuota);
    }
    return r;
}

void Disegno::PreparaRidisegno(bool& notaVuota) {
    const GruppoPtr& nota = s_.GruppoNota;
    const int32_t h = s_.AltezzaRiga;
    SaltaControllo([&] { etichette_.UnloadAll(); });
    SaltaControllo([&] { Registra(nota, true); });
    SaltaControllo([&] {
        const QSize schermo = ambiente_.DimensioniSchermo();
        const int64_t righe = (static_cast<int64_t>(righe_) + 1) * h;
        const int64_t alto =
            std::min<int64_t>(std::max<int64_t>(righe, schermo.height()), QWIDGETSIZE_MAX);
        canvas_.resize(schermo.width(), static_cast<int>(alto));
    });
    SaltaControllo([&] { DisegnaGriglia(); });
    canvas_.SetCurrentX(Stato::Margine);
    canvas_.SetCurrentY(0);
    s_.LarghezzaEtichette = 0;
    s_.ConteggioFili = 0;
    // Like the rows, the groups are written over the old entries and the table is cut at the end.
    s_.TabellaGruppi.resize(std::max<std::size_t>(s_.TabellaGruppi.size(), 1));
    s_.TabellaGruppi[0] = nullptr;
    gruppi_ = 1;
    largoDescrizioni_ = 0;
    // Entry 0 stays empty; the rows are written over the old ones and the table is cut to the
    // rows drawn at the end, so each entry's thread is touched once instead of twice.
    s_.TabellaFili.resize(std::max<std::size_t>(s_.TabellaFili.size(), 1));
    s_.TabellaFili[0] = VoceFilo{};
    s_.DescrizioniGruppi.clear();
    SaltaControllo([&] {
        if (nota->Dimensione() == 0) {
            s_.IndiceSelezionato = 0;
            op_.InserisciDopo(false);
            notaVuota = true;
            Registra(nota, true);
        }
    });
}

uint32_t Disegno::TestoEtichetta(const Filo& f) {
    // Labels repeat all through a note: one text per distinct label, shared by its rows.
    std::string chiave = f.Etichetta();
    if (const auto it = indiceTesti_.find(chiave); it != indiceTesti_.end())
        return it->second;
    const auto i = static_cast<uint32_t>(testi_.size());
    testi_.push_back(TestoMisurato{Testo(chiave), FineTesto{}, 0});
    // Past the limit, no label is kept: only the last entries ever stand for one row alone.
    if (testiNoti_ < 4096) {
        indiceTesti_.emplace(std::move(chiave), i);
        ++testiNoti_;
    }
    return i;
}

const FineTesto& Disegno::MisuraTesto(uint32_t testo) {
    TestoMisurato& t = testi_[testo];
    if (t.giro != giro_) {
        t.fine = FineEtichetta(t.testo);
        t.giro = giro_;
    }
    return t.fine;
}

void Disegno::Registra(const GruppoPtr& gruppo, bool misura) {
    // A full redraw takes each row's swatch colour in the loop below, where the thread is read
    // anyway; nothing of the last redraw's is kept if the walk fails.
    if (misura) {
        coloriRighe_.clear();
        tavolozza_ = {};
        SaltaControllo([&] { tavolozza_ = TavolozzaCampioni(s_); });
    }
    // The walk of the note, once: each step is kept for the layout and the drawing, with what
    // they need of each group, so that both read one array in order instead of the tree again.
    righe_ = PercorriSchermo(gruppo, percorso_);
    // Then each thread's label and, with `misura`, the widths the drawing needs first: the
    // widest label, and the largest allowance of repeat labels plus the final FineEtichette,
    // which is the largest of the sums. The threads lie apart in memory: each is asked for a
    // few rows ahead, so that a long note waits for several of them at once.
    constexpr std::size_t Anticipo = 8;
    spazio_.Inizia(s_.GruppoNota.get(), [this](int16_t ripetizione) {
        return SpazioLivello +
               double(canvas_.TextWidth(s_.PreRipetizione + QString::number(ripetizione)));
    });
    const bool campioni = misura && !tavolozza_.Vuota();
    float spazioMassimo = 0;
    GruppoPtr padrePrima;
    float spazioPrima = 0;
    bool spazioNoto = false;
    for (std::size_t j = 0; j < percorso_.size(); ++j) {
        if (j + Anticipo < percorso_.size())
            __builtin_prefetch(percorso_[j + Anticipo].oggetto);
        PassoSchermo& riga = percorso_[j];
        if (riga.tipo != PassoCammino::Filo)
            continue;
        const Filo& f = *static_cast<const Filo*>(riga.oggetto);
        if (campioni)
            coloriRighe_.push_back(tavolozza_.Indice(f.Colore()));
        SaltaControllo([&] {
            riga.testo = TestoEtichetta(f);
            if (!misura)
                return;
            const float w = MisuraTesto(riga.testo).larghezza;
            s_.FineEtichette = std::max(
                s_.FineEtichette,
                static_cast<float>(round32(Stato::BordoRaggruppa + Stato::Margine + double(w))));
        });
        if (!misura)
            continue;
        SaltaControllo([&] {
            // The threads of one group come one after another: their allowance is one.
            GruppoPtr padre = f.Padre();
            if (!spazioNoto || padre != padrePrima) {
                spazioPrima = spazio_.Da(padre);
                padrePrima = std::move(padre);
                spazioNoto = true;
            }
            spazioMassimo = std::max(spazioMassimo, spazioPrima);
        });
    }
    if (misura && righe_ > 0)
        s_.FineRipetizioni = std::max(s_.FineRipetizioni, spazioMassimo + s_.FineEtichette);
}

void Disegno::Impagina(bool radice) {
    RegoleSchermo regole;
    regole.xEtichette = Stato::BordoRaggruppa + Stato::Margine;
    regole.yInizio = canvas_.CurrentY();
    regole.altezzaRiga = canvas_.TextHeight();
    regole.fineEtichette = s_.FineEtichette;
    regole.radice = radice;
    ImpaginaSchermo(
        percorso_, regole,
        [this](uint32_t testo) -> const FineTesto& { return MisuraTesto(testo); },
        [this](int16_t ripetizione) { return MisuraDidascalia(ripetizione); }, impaginazione_);
}

// The label's width and, as Print splits a label at its line breaks, the text after the last.
FineTesto Disegno::FineEtichetta(const QString& t) const {
    FineTesto fine;
    fine.larghezza = canvas_.TextWidth(t);
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'\r' && t[i] != u'\n')
            continue;
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        ++fine.aCapo;
        inizio = i + 1;
    }
    if (fine.aCapo > 0 && inizio < t.size())
        fine.ultima = canvas_.TextWidth(t.mid(inizio));
    return fine;
}

Didascalia Disegno::MisuraDidascalia(int16_t ripetizione) {
    // A note repeats its groups a few ways: one caption text for each, shared by its labels.
    if (prefissoDidascalie_ != s_.PreRipetizione) {
        didascalie_.clear();
        prefissoDidascalie_ = s_.PreRipetizione;
    }
    const int16_t chiave = ripetizione > 1 ? ripetizione : int16_t{1};
    auto it = didascalie_.find(chiave);
    if (it == didascalie_.end())
        it = didascalie_
                 .emplace(chiave, DidascaliaMisurata{chiave > 1 ? s_.PreRipetizione +
                                                                      QString::number(chiave)
                                                                : QStringLiteral("...")})
                 .first;
    DidascaliaMisurata& d = it->second;
    if (d.giro != giro_) {
        const auto [larghezza, altezza] = etichette_.Misura(d.testo);
        d.larghezza = larghezza;
        d.altezza = altezza;
        d.giro = giro_;
    }
    return Didascalia{&d.testo, d.larghezza, d.altezza};
}

int32_t Disegno::DisegnaElementi(bool radice) {
    Impagina(radice);
    // The steps are read again only for what each one draws; the layout gave every place.
    const ImpaginazioneSchermo& imp = impaginazione_;
    std::size_t riga = 0;
    std::size_t parentesi = 0;
    std::size_t livello = 0;
    for (const PassoSchermo& passo : percorso_) {
        if (passo.tipo == PassoCammino::Entra) {
            if (++livello == 2 && radice)
                s_.DescrizioniGruppi.clear();
        } else if (passo.tipo == PassoCammino::Filo) {
            DisegnaFilo(passo, imp.righe[riga++]);
        } else if (livello == 1) {
            livello = 0;
        } else if (livello > 1) {
            ChiudiGruppo(passo, imp.parentesi[parentesi++], radice);
            --livello;
        }
    }
    s_.LarghezzaEtichette = std::max(s_.LarghezzaEtichette, imp.larghezzaEtichette);
    canvas_.SetCurrentY(imp.yFine);
    return imp.destra;
}

// The steps of a redraw run once per row or group, and are too large for the compiler to inline
// by itself: a call each costs a long note's redraw a few per cent.
[[gnu::always_inline]] inline void Disegno::DisegnaFilo(const PassoSchermo& passo,
                                                        const RigaSchermo& riga) {
    const int32_t h = s_.AltezzaRiga;
    ++s_.ConteggioFili;
    const QString& etichetta = testi_[passo.testo].testo;
    canvas_.SetCurrentY(riga.y);
    if (etichetta.isEmpty())
        SaltaControllo([&] {
            const double alto = double(roundHalfEven(immagini_.ImageHeight()));
            const double y = riga.y + (h - alto) / 2;
            canvas_.PaintPicture(immagini_.ListImages(QStringLiteral("ERR")), XIconaErrore,
                                 static_cast<float>(round32(y)));
        });
    canvas_.SetCurrentX(Stato::BordoRaggruppa + Stato::Margine);
    canvas_.Print(etichetta, false);
    // The next row, or the end of the drawing, sets the cursor's height from the layout.
    canvas_.SetCurrentX(0);
    RegistraFilo(passo, *riga.padre);
}

inline void Disegno::RegistraFilo(const PassoSchermo& passo, const GruppoPtr& padre) {
    const int32_t i = passo.numero;
    const auto k = static_cast<std::size_t>(s_.ConteggioFili);
    if (k < s_.TabellaFili.size()) {
        // An edit leaves most rows as they were: an unchanged reference is not copied, nor is
        // the tree read for it.
        VoceFilo& voce = s_.TabellaFili[k];
        if (voce.Filo.get() != passo.oggetto)
            voce.Filo = *static_cast<const FiloPtr*>(passo.riferimento);
        voce.Posizione = i;
        if (voce.Padre != padre)
            voce.Padre = padre;
    } else {
        s_.TabellaFili.push_back(
            VoceFilo{*static_cast<const FiloPtr*>(passo.riferimento), i, padre});
    }
}

[[gnu::always_inline]] inline void Disegno::ChiudiGruppo(const PassoSchermo& passo,
                                                         const ParentesiSchermo& p, bool radice) {
    if (p.tracciata) {
        const QColor colore = canvas_.ForeColor();
        canvas_.Line(p.x, p.y1, p.x, p.y2, colore);
        canvas_.Line(p.x - Tacca, p.y1, p.x + 1, p.y1, colore);
        canvas_.Line(p.x - Tacca, p.y2, p.x + 1, p.y2, colore);
    }
    const int l = etichette_.Load();
    etichette_.SetTag(l, passo.numero);
    etichette_.SetCaption(l, *static_cast<const QString*>(p.didascalia.testo));
    etichette_.Move(l, p.sinistra, p.alto);
    etichette_.SetVisible(l, true);
    AnnotaDescrizione(passo, p.alto, radice);
    if (p.sottoRadice)
        StampaDescrizioni();
    RegistraGruppo(*p.gruppo, radice);
    canvas_.SetCurrentY(p.y2);
}

// The group itself is read only for a description; the widest one sets the diagram's width,
// measured here rather than in a second pass over every group.
inline void Disegno::AnnotaDescrizione(const PassoSchermo& passo, int32_t alto, bool radice) {
    s_.DescrizioniGruppi.push_back(DescrizioneGruppo{alto, {}});
    if (!passo.descritto)
        return;
    const std::string& descrizione = static_cast<const Gruppo*>(passo.oggetto)->Descrizione();
    s_.DescrizioniGruppi.back().Testo = descrizione;
    if (radice)
        largoDescrizioni_ =
            std::max(largoDescrizioni_, round32(canvas_.TextWidth(Testo(descrizione))));
}

inline void Disegno::RegistraGruppo(const GruppoPtr& g, bool radice) {
    if (radice && gruppi_ < s_.TabellaGruppi.size()) {
        // An unchanged reference is not copied, as for the rows.
        GruppoPtr& voce = s_.TabellaGruppi[gruppi_];
        if (voce != g)
            voce = g;
    } else {
        s_.TabellaGruppi.push_back(g);
    }
    if (radice)
        ++gruppi_;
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
    const int32_t largo = largoDescrizioni_;
    SaltaControllo([&] { s_.LarghezzaDisegno = round32(double(h) + s_.FineRipetizioni + largo); });
    SaltaControllo([&] { s_.AltezzaDisegno = round32((double(s_.ConteggioFili) + 1) * h); });
    SaltaControllo([&] { op_.AggiornaScrollbar(); });
    SaltaControllo([&] { DisegnaCampioni(s_, tavolozza_, coloriRighe_, canvas_); });
    s_.IndiceSelezionato = std::min(s_.IndiceSelezionato, s_.ConteggioFili);
    SaltaControllo([&] { op_.Seleziona(s_.IndiceSelezionato); });
    // A panel left without a current thread would edit none.
    if (!s_.RigaValida(s_.IndiceSelezionato))
        SaltaControllo([&] { op_.NascondiPannelloFilo(); });
    if (notaVuota)
        SaltaControllo([&] { op_.MostraPannelloFilo(); });
    op_.SegnalaUpdate();
}

} // namespace teliera
