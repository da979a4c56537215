// From an expansion back to a note: runs become entries, repeated stretches become groups.
//
// The text is cut into runs of one colour. The periodic stretches of the run sequence, widened
// into the runs on either side (a group "(2A3B1A)*5 " shows in the runs as 2A 3B 3A 3B ... 1A),
// offer groups from a few starting points. A dynamic programme over the run boundaries and the
// ends of those groups then picks the shortest NODUX, a run or a piece of one as an entry where
// no group is shorter. The content of a group is compressed the same way, once for each
// distinct text.

#include "caratteri.h"
#include "ripetizioni.h"

#include <teliera/comprimi.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace teliera {

namespace {

constexpr uint64_t Massimo16 = 32767;
constexpr uint64_t Infinito = std::numeric_limits<uint64_t>::max();
// Starting points tried at run boundaries within the first period of a stretch, and at the
// ends of other stretches; one of each for a period longer than PeriodoLungo threads.
constexpr std::size_t InizialiProvati = 8;
constexpr std::size_t PeriodoLungo = 1024;
// The work that the search for repeats may do, per thread of the text, counting one for each
// thread searched and PesoPasso for each group weighed: past it, what is left is kept as runs.
// Usual notes need a few; sequences that repeat in many overlapping ways (Fibonacci words)
// would need far more.
constexpr std::size_t LavoroPerFilo = 64;
constexpr std::size_t PesoPasso = 16;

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
    explicit Compressore(std::u32string testo)
        : testo_(std::move(testo)), lavoro_(LavoroPerFilo * testo_.size() + 65536) {}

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
    // A group over the threads [da, a) of the text being compressed.
    struct Passo {
        std::size_t da, a;
        uint64_t costo;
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
        std::vector<uint64_t> corse(m);
        for (std::size_t r = 0; r < m; ++r)
            corse[r] = (static_cast<uint64_t>(colore[r]) << 40) ^ (confine[r + 1] - confine[r]);

        std::vector<Passo> passi;
        if (lavoro_ >= lunghezza) {
            lavoro_ -= lunghezza;
            std::vector<Regione> regioni;
            for (const TrattoPeriodico& t : TrovaTrattiPeriodici(corse))
                if (auto r = Allarga(t, confine, colore))
                    regioni.push_back(*r);
            // Where one stretch ends another may have to begin, inside the same run.
            std::vector<std::size_t> estremi;
            for (const Regione& r : regioni) {
                estremi.push_back(r.da);
                estremi.push_back(r.a);
            }
            std::sort(estremi.begin(), estremi.end());
            estremi.erase(std::unique(estremi.begin(), estremi.end()), estremi.end());
            for (const Regione& r : regioni)
                Candidati(inizio, r, confine, estremi, passi);
        } else {
            lavoro_ = 0;
        }

        // The programme runs over the run boundaries and every thread where a group may start or
        // end: groups that cut one run between them meet inside it.
        std::vector<std::size_t> posto(confine);
        for (const Passo& p : passi) {
            posto.push_back(p.da);
            posto.push_back(p.a);
        }
        std::sort(posto.begin(), posto.end());
        posto.erase(std::unique(posto.begin(), posto.end()), posto.end());
        auto indice = [&](std::size_t pos) {
            return static_cast<std::size_t>(std::lower_bound(posto.begin(), posto.end(), pos) -
                                            posto.begin());
        };
        std::vector<std::vector<const Passo*>> da(posto.size());
        for (const Passo& p : passi)
            da[indice(p.da)].push_back(&p);

        // Shortest NODUX up to each place; an entry wins ties over a group.
        struct Arrivo {
            uint64_t costo = Infinito;
            std::size_t da = 0;
            const Passo* gruppo = nullptr;
        };
        std::vector<Arrivo> arrivo(posto.size());
        arrivo[0].costo = 0;
        for (std::size_t i = 0, r = 0; i + 1 < posto.size(); ++i) {
            while (confine[r + 1] <= posto[i])
                ++r;
            const uint64_t qui = arrivo[i].costo;
            // An entry from here to any later place in the same run.
            for (std::size_t j = i + 1; j < posto.size() && posto[j] <= confine[r + 1]; ++j) {
                const uint64_t c = qui + Corsa(posto[j] - posto[i], colore[r], nullptr);
                if (c < arrivo[j].costo)
                    arrivo[j] = {c, i, nullptr};
            }
            for (const Passo* p : da[i]) {
                const std::size_t j = indice(p->a);
                if (qui + p->costo < arrivo[j].costo)
                    arrivo[j] = {qui + p->costo, i, p};
            }
        }

        Soluzione s;
        s.costo = arrivo.back().costo;
        for (std::size_t j = posto.size() - 1; j > 0; j = arrivo[j].da) {
            const std::size_t i = arrivo[j].da;
            if (const Passo* p = arrivo[j].gruppo)
                s.parti.push_back({true, 0, p->volte, p->contenuto});
            else
                s.parti.push_back({false, chiave[posto[i]], posto[j] - posto[i], 0});
        }
        std::reverse(s.parti.begin(), s.parti.end());
        soluzioni_.push_back(std::move(s));
        memo_.emplace(chiave, soluzioni_.size() - 1);
        return soluzioni_.size() - 1;
    }

    // A periodic stretch of runs, widened to the threads [da, a) that repeat every `periodo`.
    struct Regione {
        std::size_t da, a, periodo;
        std::size_t corsa; // the first run of the stretch
        std::size_t corse; // runs in one period
    };

    // Widens the stretch, thread by thread, into the runs around it: they may hold part of the
    // run that the period asks for there. Nothing when the threads do not repeat twice.
    static std::optional<Regione> Allarga(const TrattoPeriodico& t,
                                          const std::vector<std::size_t>& confine,
                                          const std::vector<char32_t>& colore) {
        const std::size_t m = colore.size(), p = t.periodo;
        auto fili = [&](std::size_t r) { return confine[r + 1] - confine[r]; };
        const std::size_t periodo = confine[t.inizio + p] - confine[t.inizio];
        std::size_t da = confine[t.inizio], a = confine[t.fine];
        if (t.inizio > 0 && colore[t.inizio - 1] == colore[t.inizio - 1 + p])
            da -= std::min(fili(t.inizio - 1), fili(t.inizio - 1 + p));
        if (t.fine < m && colore[t.fine] == colore[t.fine - p])
            a += std::min(fili(t.fine), fili(t.fine - p));
        if (a - da < 2 * periodo)
            return std::nullopt;
        return Regione{da, a, periodo, t.inizio, p};
    }

    // The groups that a widened stretch offers, as steps of the programme: from its first
    // thread, from where its last whole repeat ends at its end, from the first runs of a period,
    // and in step with the ends of the other stretches (`estremi`, sorted).
    void Candidati(std::size_t inizio, const Regione& r, const std::vector<std::size_t>& confine,
                   const std::vector<std::size_t>& estremi, std::vector<Passo>& passi) {
        const std::size_t da = r.da, a = r.a, periodo = r.periodo;
        const uint64_t volteMassime = (a - da) / periodo;
        std::vector<std::size_t> partenze{da, a - volteMassime * periodo};
        // A long period is costly to compress again from each start, and its start matters less.
        const std::size_t provati = periodo > PeriodoLungo ? 1 : InizialiProvati;
        for (std::size_t c = r.corsa, n = 0; c < r.corsa + r.corse && n < provati; ++c, ++n)
            if (confine[c] >= da && confine[c] + 2 * periodo <= a)
                partenze.push_back(confine[c]);
        // Another stretch that ends or begins in the first or the last run of this one shares
        // that run with it: start so that the groups meet there.
        auto inCorsa = [&](std::size_t da, std::size_t a) {
            auto e = std::upper_bound(estremi.begin(), estremi.end(), da);
            for (std::size_t n = 0; e != estremi.end() && *e < a && n < provati; ++e, ++n)
                partenze.push_back(r.da + (*e - r.da) % periodo);
        };
        auto corsaDi = [&](std::size_t pos) {
            return std::upper_bound(confine.begin(), confine.end(), pos) - confine.begin() - 1;
        };
        inCorsa(da, confine[corsaDi(da) + 1]);
        inCorsa(std::max(da, confine[corsaDi(a - 1)]), a);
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
            // Tried only while the budget lasts.
            const std::size_t peso = PesoPasso * (volte - 1);
            if (lavoro_ < peso + periodo &&
                (lavoro_ < peso ||
                 !memo_.count(std::u32string_view(testo_.data() + inizio + x, periodo))))
                continue;
            lavoro_ -= peso;
            const std::size_t contenuto = Risolvi(inizio + x, periodo);
            const uint64_t costo = soluzioni_[contenuto].costo + 4;
            for (uint64_t k = 2; k <= volte; ++k)
                passi.push_back({x, x + k * periodo, costo + Cifre(k), contenuto, k});
        }
    }

    void Costruisci(Gruppo& g, std::size_t soluzione) {
        // Building adds no solutions, so the parts are read in place.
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
    std::size_t lavoro_; // the work the search for repeats may still do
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
