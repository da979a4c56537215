// From an expansion back to a note: runs become entries, repeated stretches become groups.
//
// The text is cut into runs of one colour. A dynamic programme over the run boundaries picks the
// shortest NODUX: each run as an entry, or a repeated stretch as a group. The stretches come from
// the periodic stretches of the run sequence, widened into the runs on either side (a group
// "(2A3B1A)*5 " shows in the runs as 2A 3B 3A 3B ... 1A), and tried from a few starting points.
// The content of a group is compressed the same way, once for each distinct text.

#include "caratteri.h"
#include "ripetizioni.h"

#include <teliera/comprimi.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace teliera {

namespace {

constexpr uint64_t Massimo16 = 32767;
constexpr uint64_t Infinito = std::numeric_limits<uint64_t>::max();
// Starting points tried at run boundaries within the first period of a stretch.
constexpr std::size_t InizialiProvati = 8;

uint64_t Cifre(uint64_t n) {
    uint64_t c = 1;
    for (; n >= 10; n /= 10)
        ++c;
    return c;
}

std::size_t ByteUTF8(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// A run of n threads of one colour: one entry while n fits 16 bits, otherwise the shorter of
// entries of 32767 and a repeated entry. Gives the length in NODUX and, given a group, adds the
// items there.
uint64_t Corsa(uint64_t n, char32_t colore, Gruppo* dove) {
    const uint64_t lettera = ByteUTF8(colore);
    std::string testo;
    if (dove)
        ScriviUTF8(testo, colore);
    auto voce = [&](Gruppo* g, uint64_t k) {
        if (g)
            g->AggiungiNuovoFilo(static_cast<int16_t>(k), testo);
        return Cifre(k) + lettera;
    };
    if (n <= Massimo16)
        return voce(dove, n);

    const uint64_t intere = n / Massimo16, resto = n % Massimo16;
    const uint64_t separate = intere * (5 + lettera) + (resto ? Cifre(resto) + lettera : 0);
    // As few repeats as keep the entry within 16 bits: (aX)*k plus what is left.
    const uint64_t k = (n + Massimo16 - 1) / Massimo16;
    uint64_t ripetuta = Infinito;
    if (k <= Massimo16)
        ripetuta = Cifre(n / k) + lettera + 4 + Cifre(k) + (n % k ? Cifre(n % k) + lettera : 0);
    else
        ripetuta = Corsa(intere, colore, nullptr) + 4 + 5 + (resto ? Cifre(resto) + lettera : 0);

    if (separate <= ripetuta) {
        for (uint64_t i = 0; dove && i < intere; ++i)
            voce(dove, Massimo16);
        if (dove && resto)
            voce(dove, resto);
        return separate;
    }
    if (dove) {
        auto g = Gruppo::Nuovo();
        dove->AggiungiGruppo(g);
        if (k <= Massimo16) {
            g->SetRipetizione(static_cast<int16_t>(k));
            voce(g.get(), n / k);
            if (n % k)
                voce(dove, n % k);
        } else {
            g->SetRipetizione(static_cast<int16_t>(Massimo16));
            Corsa(intere, colore, g.get());
            if (resto)
                voce(dove, resto);
        }
    }
    return ripetuta;
}

class Compressore {
public:
    explicit Compressore(std::u32string testo) : testo_(std::move(testo)) {}

    GruppoPtr Radice() {
        auto radice = Gruppo::Nuovo();
        if (!testo_.empty())
            Costruisci(*radice, Risolvi(0, testo_.size()));
        return radice;
    }

private:
    // One item of a compressed text: n threads of a colour, or a group repeated n times over
    // the compressed text `contenuto`.
    struct Parte {
        bool gruppo;
        char32_t colore;
        uint64_t n;
        std::size_t contenuto;
    };
    struct Soluzione {
        uint64_t costo = 0;
        std::vector<Parte> parti;
    };
    // A group from run boundary `da` to `a`, with what is left of the runs cut at either end.
    struct Passo {
        std::size_t da, a;
        uint64_t costo;
        uint64_t restoPrima, restoDopo;
        std::size_t contenuto;
        uint64_t volte;
    };

    // The shortest form of the text [inizio, inizio + lunghezza), as an index in soluzioni_.
    std::size_t Risolvi(std::size_t inizio, std::size_t lunghezza) {
        const std::u32string_view chiave(testo_.data() + inizio, lunghezza);
        if (auto it = memo_.find(chiave); it != memo_.end())
            return it->second;

        // The runs: boundaries relative to inizio, colour and length of each.
        std::vector<std::size_t> confine{0};
        std::vector<char32_t> colore;
        for (std::size_t i = 0; i < lunghezza; ++i)
            if (i == 0 || chiave[i] != chiave[i - 1]) {
                if (i > 0)
                    confine.push_back(i);
                colore.push_back(chiave[i]);
            }
        confine.push_back(lunghezza);
        const std::size_t m = colore.size();
        auto fili = [&](std::size_t r) { return confine[r + 1] - confine[r]; };
        std::vector<uint64_t> corse(m);
        for (std::size_t r = 0; r < m; ++r)
            corse[r] = (static_cast<uint64_t>(colore[r]) << 40) ^ fili(r);

        std::vector<std::vector<Passo>> passi(m);
        for (const TrattoPeriodico& t : TrovaTrattiPeriodici(corse))
            Candidati(inizio, t, confine, colore, passi);

        // Shortest NODUX up to each run boundary; a run alone as an entry wins ties.
        std::vector<uint64_t> costo(m + 1, Infinito);
        std::vector<const Passo*> via(m + 1, nullptr);
        costo[0] = 0;
        for (std::size_t r = 0; r < m; ++r) {
            const uint64_t voce = costo[r] + Corsa(fili(r), colore[r], nullptr);
            if (voce < costo[r + 1])
                costo[r + 1] = voce, via[r + 1] = nullptr;
            for (const Passo& p : passi[r])
                if (costo[r] + p.costo < costo[p.a])
                    costo[p.a] = costo[r] + p.costo, via[p.a] = &p;
        }

        Soluzione s;
        s.costo = costo[m];
        for (std::size_t r = m; r > 0;) {
            if (const Passo* p = via[r]) {
                if (p->restoDopo)
                    s.parti.push_back({false, colore[p->a - 1], p->restoDopo, 0});
                s.parti.push_back({true, 0, p->volte, p->contenuto});
                if (p->restoPrima)
                    s.parti.push_back({false, colore[p->da], p->restoPrima, 0});
                r = p->da;
            } else {
                --r;
                s.parti.push_back({false, colore[r], fili(r), 0});
            }
        }
        std::reverse(s.parti.begin(), s.parti.end());
        soluzioni_.push_back(std::move(s));
        memo_.emplace(chiave, soluzioni_.size() - 1);
        return soluzioni_.size() - 1;
    }

    // The groups that a periodic stretch of runs offers, as steps of the programme.
    void Candidati(std::size_t inizio, const TrattoPeriodico& t,
                   const std::vector<std::size_t>& confine, const std::vector<char32_t>& colore,
                   std::vector<std::vector<Passo>>& passi) {
        const std::size_t m = colore.size(), p = t.periodo;
        auto fili = [&](std::size_t r) { return confine[r + 1] - confine[r]; };
        const std::size_t periodo = confine[t.inizio + p] - confine[t.inizio];
        // Widen the stretch, thread by thread, into the runs around it: they may hold part of
        // the run that the period asks for there.
        std::size_t da = confine[t.inizio], a = confine[t.fine];
        if (t.inizio > 0 && colore[t.inizio - 1] == colore[t.inizio - 1 + p])
            da -= std::min(fili(t.inizio - 1), fili(t.inizio - 1 + p));
        if (t.fine < m && colore[t.fine] == colore[t.fine - p])
            a += std::min(fili(t.fine), fili(t.fine - p));
        if (a - da < 2 * periodo)
            return;

        const uint64_t volteMassime = (a - da) / periodo;
        std::vector<std::size_t> partenze{da, a - volteMassime * periodo};
        for (std::size_t r = t.inizio, n = 0; r < t.inizio + p && n < InizialiProvati; ++r, ++n)
            if (confine[r] >= da && confine[r] + 2 * periodo <= a)
                partenze.push_back(confine[r]);
        // A stretch repeated past 16 bits needs several groups one after the other.
        for (uint64_t salto = Massimo16 * periodo; volteMassime > Massimo16 && salto < a - da;
             salto += Massimo16 * periodo)
            partenze.push_back(da + salto);
        std::sort(partenze.begin(), partenze.end());
        partenze.erase(std::unique(partenze.begin(), partenze.end()), partenze.end());

        for (const std::size_t x : partenze) {
            const uint64_t volte = std::min<uint64_t>((a - x) / periodo, Massimo16);
            if (volte < 2)
                continue;
            const std::size_t contenuto = Risolvi(inizio + x, periodo);
            const uint64_t costoContenuto = soluzioni_[contenuto].costo;
            // The run in which the group starts, and the threads of it left before the group.
            const std::size_t primo =
                std::upper_bound(confine.begin(), confine.end(), x) - confine.begin() - 1;
            const uint64_t restoPrima = x - confine[primo];
            const uint64_t costoPrima = restoPrima ? Corsa(restoPrima, colore[primo], nullptr) : 0;
            for (uint64_t k = 2; k <= volte; ++k) {
                const std::size_t fine = x + k * periodo;
                const std::size_t dopo =
                    std::lower_bound(confine.begin(), confine.end(), fine) - confine.begin();
                const uint64_t restoDopo = confine[dopo] - fine;
                const uint64_t costo =
                    costoPrima + costoContenuto + 4 + Cifre(k) +
                    (restoDopo ? Corsa(restoDopo, colore[dopo - 1], nullptr) : 0);
                passi[primo].push_back({primo, dopo, costo, restoPrima, restoDopo, contenuto, k});
            }
        }
    }

    void Costruisci(Gruppo& g, std::size_t soluzione) {
        // By index: building never adds solutions, but the parts are read while adding.
        for (const Parte& parte : soluzioni_[soluzione].parti) {
            if (!parte.gruppo) {
                Corsa(parte.n, parte.colore, &g);
                continue;
            }
            auto figlio = Gruppo::Nuovo();
            g.AggiungiGruppo(figlio);
            figlio->SetRipetizione(static_cast<int16_t>(parte.n));
            Costruisci(*figlio, parte.contenuto);
        }
    }

    std::u32string testo_;
    std::vector<Soluzione> soluzioni_;
    std::unordered_map<std::u32string_view, std::size_t> memo_;
};

} // namespace

GruppoPtr Comprimi(std::string_view sviluppo) {
    std::u32string testo;
    testo.reserve(sviluppo.size());
    for (std::size_t i = 0; i < sviluppo.size();) {
        const CodePoint c = LeggiUTF8(sviluppo, i);
        if (c.byte == 0)
            throw ErroreColonna(testo.size() + 1, "un carattere UTF-8 valido");
        if (!CarattereColore(c.valore))
            throw ErroreColonna(testo.size() + 1, "un colore");
        testo.push_back(c.valore);
        i += c.byte;
    }
    return Compressore(std::move(testo)).Radice();
}

} // namespace teliera
