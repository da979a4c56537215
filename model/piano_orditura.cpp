// The warping plan: how the ends of a warp are parted into sections on the drum (or beams of
// direct warping), and the creel each one needs. A section's colour order is its stretch of the
// note's expansion repeated from thread 1, so only one repeat is ever built.

#include "cifre_filati.h"

#include <teliera/comprimi.h>
#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/piano_orditura.h>
#include <teliera/testo.h>

#include <cmath>
#include <map>
#include <unordered_map>

namespace teliera {

namespace {

constexpr uint64_t MassimoSezioni = 1'000'000;
// The threads that the distinct stretches of a plan may add up to: far past any creel, and a
// bound on what a plan holds and costs.
constexpr uint64_t MassimoFiliDistinti = uint64_t{1} << 26;

uint64_t Diviso(uint64_t a, uint64_t b) {
    return a / b + (a % b != 0);
}

// One repeat of the expansion, read as threads of one character each, with the index of each
// thread's colour in the note's order of first appearance.
class Ripetizione {
public:
    explicit Ripetizione(const Gruppo& nota) {
        const TotaliFili totali = nota.Totali();
        if (totali.Totale == 0)
            throw Errore("la nota non ha fili da ordire");
        for (const TotaleColore& c : totali.Colori) {
            if (!UnColore(c.Colore))
                throw Errore("il colore \"" + c.Colore +
                             "\" non e' di un carattere: l'ordine dei fili non si puo' scrivere");
            const CodePoint cp = LeggiUTF8(c.Colore, 0);
            indice_.emplace(cp.valore, colori_.size());
            colori_.push_back(c.Colore);
        }
        if (totali.Totale > Gruppo::LimiteSviluppo)
            throw Errore("una ripetizione della nota ha " + std::to_string(totali.Totale) +
                         " fili, piu' di quanti se ne possano ordinare");
        testo_ = nota.Sviluppo();
        fili_ = totali.Totale;
        if (testo_.size() != fili_) {
            // Not all ASCII: the byte where each thread starts, and one past the last.
            for (std::size_t i = 0; i < testo_.size(); i += LeggiUTF8(testo_, i).byte)
                byte_.push_back(static_cast<uint32_t>(i));
            byte_.push_back(static_cast<uint32_t>(testo_.size()));
        }
    }

    uint64_t Fili() const { return fili_; }
    const std::vector<std::string>& Colori() const { return colori_; }

    // Appends `quanti` threads of the repeated expansion from 0-based thread `da`.
    void Tratto(uint64_t da, uint64_t quanti, std::string& out) const {
        for (uint64_t p = da % fili_; quanti > 0; p = 0) {
            const uint64_t presi = std::min(quanti, fili_ - p);
            out.append(testo_, Byte(p), Byte(p + presi) - Byte(p));
            quanti -= presi;
        }
    }

    // The threads of each colour in `tratto`, a stretch that Tratto gave.
    std::vector<uint64_t> Conta(std::string_view tratto) const {
        std::vector<uint64_t> n(colori_.size(), 0);
        for (std::size_t i = 0; i < tratto.size();) {
            const CodePoint cp = LeggiUTF8(tratto, i);
            ++n[indice_.at(cp.valore)];
            i += cp.byte;
        }
        return n;
    }

private:
    std::size_t Byte(uint64_t filo) const {
        return byte_.empty() ? static_cast<std::size_t>(filo) : byte_[filo];
    }

    std::string testo_;
    uint64_t fili_ = 0;
    std::vector<uint32_t> byte_;
    std::vector<std::string> colori_;
    std::unordered_map<char32_t, std::size_t> indice_;
};

bool Positivo(const std::optional<double>& v) {
    return !v || (std::isfinite(*v) && *v > 0);
}

// A value as a message names it: the shortest digits that read back to it.
std::string Dato(double v) {
    return "(dato: " + NumeroBreve(v) + ")";
}

void Controlla(const DatiOrditura& d) {
    if (d.Cantra < 1)
        throw Errore("la cantra deve tenere almeno 1 rocca (dato: 0)");
    if (d.Fili && *d.Fili < 1)
        throw Errore("i fili dell'ordito devono essere almeno 1 (dato: 0)");
    if (!Positivo(d.Lunghezza))
        throw Errore("la lunghezza dell'ordito deve essere un numero di metri maggiore di 0 " +
                     Dato(*d.Lunghezza));
    if (!std::isfinite(d.Sfrido) || d.Sfrido < 0)
        throw Errore("lo sfrido deve essere 0 o piu' " + Dato(d.Sfrido * 100));
    if (d.Riduzione && d.Altezza)
        throw Errore("si da' la riduzione o l'altezza dell'ordito, non tutte e due");
    if (!Positivo(d.Riduzione))
        throw Errore("la riduzione deve essere un numero di fili per cm maggiore di 0 " +
                     Dato(*d.Riduzione));
    if (!Positivo(d.Altezza))
        throw Errore("l'altezza dell'ordito deve essere un numero di cm maggiore di 0 " +
                     Dato(*d.Altezza));
    if (d.Subbi && !d.Diretta)
        throw Errore("i subbi valgono solo per l'orditura diretta");
    if (d.Subbi && *d.Subbi < 1)
        throw Errore("i subbi devono essere almeno 1 (dato: 0)");
}

// The ends of each section, in order: whole repeats to a section when one fits the creel,
// otherwise (and on beams) the ends shared as equally as they can be.
std::vector<uint64_t> Parti(const PianoOrditura& p, const DatiOrditura& d) {
    const uint64_t N = p.Fili, C = p.Cantra, R = p.FiliRipetizione;
    uint64_t S = 0;
    if (d.Diretta)
        S = d.Subbi.value_or(Diviso(N, C));
    else
        S = R <= C ? Diviso(N, C / R * R) : Diviso(N, C);
    if (S > MassimoSezioni)
        throw Errore(std::to_string(S) + (d.Diretta ? " subbi" : " sezioni") +
                     ": al piu' se ne pianificano " + std::to_string(MassimoSezioni));
    if (S > N)
        throw Errore(std::to_string(S) + " subbi per " + std::to_string(N) +
                     " fili: ogni subbio vuole almeno un filo");
    std::vector<uint64_t> fili(S, N / S);
    if (!d.Diretta && R <= C) {
        const uint64_t n = Diviso(Diviso(N, S), R) * R;
        std::fill(fili.begin(), fili.end() - 1, n);
        fili.back() = N - (S - 1) * n;
    } else {
        std::fill(fili.begin(), fili.begin() + static_cast<std::ptrdiff_t>(N % S), N / S + 1);
    }
    if (fili.front() > C)
        throw Errore("ogni subbio vuole " + std::to_string(fili.front()) +
                     " rocche, la cantra ne tiene " + std::to_string(C) + ": servono almeno " +
                     std::to_string(Diviso(N, C)) + " subbi");
    if (fili.front() > Gruppo::LimiteSviluppo)
        throw Errore("una sezione di " + std::to_string(fili.front()) +
                     " fili e' piu' lunga di quanto si possa scrivere");
    return fili;
}

// The creel of a new stretch: its colour order compressed and its bobbins.
CantraOrditura NuovaCantra(const Ripetizione& ripetizione, std::string_view tratto,
                           uint64_t numero) {
    CantraOrditura c;
    ScriviComprimiNODUX(tratto, c.Ordine);
    // NODUX closes a group with a blank; the order stands alone here.
    while (!c.Ordine.empty() && c.Ordine.back() == ' ')
        c.Ordine.pop_back();
    c.Rocche = ripetizione.Conta(tratto);
    c.Prima = numero;
    return c;
}

// The sections of `parti` ends with their creels. A section that starts at the same place of a
// repeat as an earlier one, with as many ends, warps the same stretch and is not built again;
// stretches built alike share their creel too.
void Disponi(PianoOrditura& p, const Ripetizione& ripetizione, const std::vector<uint64_t>& parti) {
    std::map<std::pair<uint64_t, uint64_t>, std::size_t> perPosizione;
    std::unordered_map<std::string, std::size_t> perOrdine;
    std::string tratto;
    uint64_t primo = 0, scritti = 0;
    for (const uint64_t fili : parti) {
        SezioneOrditura s;
        s.Numero = p.Sezioni.size() + 1;
        s.Primo = primo + 1;
        s.Ultimo = primo + fili;
        s.Fili = fili;
        if (p.Riduzione)
            s.Larghezza = static_cast<double>(p.Diretta ? p.Fili : fili) / *p.Riduzione;
        const auto [posizione, nuova] =
            perPosizione.try_emplace({primo % p.FiliRipetizione, fili}, p.Cantre.size());
        if (nuova) {
            if ((scritti += fili) > MassimoFiliDistinti)
                throw Errore("le sezioni diverse del piano hanno piu' di " +
                             std::to_string(MassimoFiliDistinti) + " fili da scrivere");
            tratto.clear();
            ripetizione.Tratto(primo, fili, tratto);
            const auto [ordine, nuovo] = perOrdine.try_emplace(tratto, p.Cantre.size());
            if (nuovo)
                p.Cantre.push_back(NuovaCantra(ripetizione, tratto, s.Numero));
            posizione->second = ordine->second;
        }
        s.Disposizione = posizione->second;
        CantraOrditura& c = p.Cantre[s.Disposizione];
        ++c.Sezioni;
        s.Cantra = c.Prima;
        p.Sezioni.push_back(s);
        primo += fili;
    }
}

} // namespace

std::optional<double> PianoOrditura::MetriRocca(const SezioneOrditura& s) const {
    if (!Lunghezza)
        return std::nullopt;
    return *Lunghezza * static_cast<double>(CantraDi(s).Sezioni) * (1 + Sfrido);
}

PianoOrditura CalcolaPianoOrditura(const Gruppo& nota, const DatiOrditura& dati) {
    Controlla(dati);
    const Ripetizione ripetizione(nota);
    PianoOrditura p;
    p.Diretta = dati.Diretta;
    p.FiliRipetizione = ripetizione.Fili();
    p.Fili = dati.Fili.value_or(p.FiliRipetizione);
    p.Cantra = dati.Cantra;
    p.Lunghezza = dati.Lunghezza;
    p.Sfrido = dati.Sfrido;
    p.Riduzione = dati.Altezza ? static_cast<double>(p.Fili) / *dati.Altezza : dati.Riduzione;
    p.Colori = ripetizione.Colori();

    const std::vector<uint64_t> parti = Parti(p, dati);
    p.FiliSezione = parti.front();
    Disponi(p, ripetizione, parti);
    return p;
}

std::vector<CorsaOrditura> CorseSezione(const Gruppo& nota, const PianoOrditura& piano,
                                        const SezioneOrditura& s) {
    const Ripetizione ripetizione(nota);
    if (ripetizione.Fili() != piano.FiliRipetizione)
        throw Errore("il piano di orditura non e' di questa nota");
    std::string tratto;
    ripetizione.Tratto(s.Primo - 1, s.Fili, tratto);
    std::vector<CorsaOrditura> corse;
    uint64_t filo = 0;
    for (std::size_t i = 0; i < tratto.size();) {
        const std::size_t byte = LeggiUTF8(tratto, i).byte;
        const std::string_view colore(tratto.data() + i, byte);
        ++filo;
        if (!corse.empty() && corse.back().Colore == colore)
            corse.back().Ultimo = filo;
        else
            corse.push_back({filo, filo, std::string(colore)});
        i += byte;
    }
    return corse;
}

} // namespace teliera
