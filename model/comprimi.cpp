// From an expansion back to a note: runs become entries, repeated stretches become groups.
//
// The text is cut into runs of one colour. The periodic stretches of the run sequence, widened
// into the runs on either side (a group "(2A3B1A)*5 " shows in the runs as 2A 3B 3A 3B ... 1A),
// offer groups from a few starting points. A dynamic programme over the run boundaries and the
// ends of those groups then picks the shortest NODUX, a run or a piece of one as an entry where
// no group is shorter. The content of a group is compressed the same way, once for each
// distinct text.

#include "accoda.h"
#include "ripetizioni.h"

#include <teliera/comprimi.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace teliera {

namespace {

constexpr uint64_t Massimo16 = 32767;
constexpr uint64_t Infinito = std::numeric_limits<uint64_t>::max();
// Places and groups of one text are counted in 31 bits: the top bit tells a group's end.
constexpr std::size_t PerGruppo = std::size_t{1} << 31;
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

// Where the items of a compressed text go: nowhere (only the length counts), into a note, or
// straight into its NODUX. Every group here is repeated twice or more, so it writes its brackets.
struct SoloLunghezza {
    static constexpr bool scrive = false;
    void Voce(uint64_t, char32_t) {}
    SoloLunghezza Apri(uint64_t) { return {}; }
    void Chiudi(uint64_t) {}
};

struct InNota {
    static constexpr bool scrive = true;
    Gruppo* g;
    void Voce(uint64_t k, char32_t colore) {
        std::string testo;
        ScriviUTF8(testo, colore);
        g->AggiungiNuovoFilo(static_cast<int16_t>(k), std::move(testo));
    }
    InNota Apri(uint64_t volte) {
        auto figlio = Gruppo::Nuovo();
        g->AggiungiGruppo(figlio);
        figlio->SetRipetizione(static_cast<int16_t>(volte));
        return {figlio.get()};
    }
    void Chiudi(uint64_t) {}
};

struct InNODUX {
    static constexpr bool scrive = true;
    std::string* out;
    void Voce(uint64_t k, char32_t colore) {
        AccodaIntero(*out, static_cast<int>(k));
        ScriviUTF8(*out, colore);
    }
    InNODUX Apri(uint64_t) {
        *out += '(';
        return *this;
    }
    void Chiudi(uint64_t volte) {
        *out += ")*";
        AccodaIntero(*out, static_cast<int>(volte));
        *out += ' ';
    }
};

// A run of n threads of one colour: one entry while n fits 16 bits, otherwise the shorter of
// entries of 32767 and a repeated entry. Gives the length in NODUX and writes the items to
// `dove`.
template <typename Destinazione> uint64_t Corsa(uint64_t n, char32_t colore, Destinazione dove) {
    const uint64_t lettera = ByteUTF8(colore);
    auto voce = [&](auto d, uint64_t k) {
        d.Voce(k, colore);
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
        ripetuta =
            Corsa(intere, colore, SoloLunghezza{}) + 4 + 5 + (resto ? Cifre(resto) + lettera : 0);

    if (separate <= ripetuta) {
        for (uint64_t i = 0; Destinazione::scrive && i < intere; ++i)
            voce(dove, Massimo16);
        if (resto)
            voce(dove, resto);
        return separate;
    }
    if constexpr (Destinazione::scrive) {
        if (k <= Massimo16) {
            auto g = dove.Apri(k);
            voce(g, n / k);
            dove.Chiudi(k);
            if (n % k)
                voce(dove, n % k);
        } else {
            auto g = dove.Apri(Massimo16);
            Corsa(intere, colore, g);
            dove.Chiudi(Massimo16);
            if (resto)
                voce(dove, resto);
        }
    }
    return ripetuta;
}

// Compresses a text of colours, one character a thread: `Car` is char for a text of ASCII
// colours, read in place, and char32_t otherwise.
template <typename Car> class Compressore {
public:
    using Pezzo = std::basic_string_view<Car>;

    explicit Compressore(Pezzo testo)
        : testo_(testo), lavoro_(LavoroPerFilo * testo_.size() + 65536) {}

    GruppoPtr Radice() {
        auto radice = Gruppo::Nuovo();
        if (!testo_.empty())
            Emetti(InNota{radice.get()}, Risolvi(0, testo_.size()));
        return radice;
    }

    void NODUX(std::string& out) {
        if (testo_.empty())
            return;
        const std::size_t s = Risolvi(0, testo_.size());
        // The length is known to the byte; one more leaves room for a line end.
        out.reserve(out.size() + soluzioni_[s].costo + 1);
        Emetti(InNODUX{&out}, s);
    }

private:
    // One item of a compressed text: n threads of a colour; the threads [da, a) of the text,
    // written run by run; or a group repeated n times over the compressed text `contenuto`.
    enum class Tipo : uint8_t { Voce, Corse, Gruppo };
    struct Parte {
        Tipo tipo;
        char32_t colore; // of an entry
        uint64_t n;      // threads of an entry, repeats of a group, the first thread of the runs
        uint64_t fino;   // the compressed text of a group, past the last thread of the runs
    };
    struct Soluzione {
        uint64_t costo = 0;
        std::vector<Parte> parti;
    };
    // The groups of one content from thread `da` of the text being compressed, repeated 2 to
    // `volte` times: one record for them all, as a long repeat offers thousands. `costo` is the
    // length of the content and the brackets, without the count.
    struct Offerta {
        std::size_t da, periodo;
        uint64_t costo;
        std::size_t contenuto;
        uint64_t volte;
        std::size_t Fine(uint64_t k) const { return da + k * periodo; }
    };

    // The end of the run that holds thread `pos` of `chiave`.
    static std::size_t FineCorsa(Pezzo chiave, std::size_t pos) {
        std::size_t fine = pos + 1;
        while (fine < chiave.size() && chiave[fine] == chiave[pos])
            ++fine;
        return fine;
    }

    // The number of runs of a text that is not empty.
    static std::size_t ContaCorse(Pezzo chiave) {
        std::size_t corse = 1;
        for (std::size_t i = 1; i < chiave.size(); ++i)
            corse += chiave[i] != chiave[i - 1];
        return corse;
    }

    // The run boundaries of `chiave`, which has `corse` runs, from 0 to its length.
    static std::vector<std::size_t> Confini(Pezzo chiave, std::size_t corse) {
        std::vector<std::size_t> confine;
        confine.reserve(corse + 1);
        confine.push_back(0);
        for (std::size_t i = 1; i < chiave.size(); ++i)
            if (chiave[i] != chiave[i - 1])
                confine.push_back(i);
        confine.push_back(chiave.size());
        return confine;
    }

    // The runs of a text while its repeats are searched: colour and length of each in one word,
    // which is what the search compares, and the first thread of every 16th run only.
    struct Corse {
        static constexpr uint64_t Fino = (uint64_t{1} << 40) - 1; // the bits of a length
        std::vector<uint64_t> valore;
        std::vector<std::size_t> ogni16;

        explicit Corse(Pezzo chiave) {
            const std::size_t m = ContaCorse(chiave);
            valore.reserve(m);
            ogni16.reserve(m / 16 + 1);
            for (std::size_t i = 0; i < chiave.size();) {
                const std::size_t fine = FineCorsa(chiave, i);
                if (valore.size() % 16 == 0)
                    ogni16.push_back(i);
                valore.push_back((static_cast<uint64_t>(chiave[i]) << 40) ^ (fine - i));
                i = fine;
            }
            if (valore.size() % 16 == 0)
                ogni16.push_back(chiave.size());
        }
        std::size_t Fili(std::size_t r) const { return valore[r] & Fino; }
        uint64_t Colore(std::size_t r) const { return valore[r] >> 40; }
        // The first thread of run r; the length of the text for r = the number of runs.
        std::size_t Inizio(std::size_t r) const {
            std::size_t pos = ogni16[r / 16];
            for (std::size_t q = r / 16 * 16; q < r; ++q)
                pos += Fili(q);
            return pos;
        }
    };

    // The shortest form of the text [inizio, inizio + lunghezza), as an index in soluzioni_.
    // The arrays here take a few words a run: a text of one random colour a thread is mostly
    // runs.
    std::size_t Risolvi(std::size_t inizio, std::size_t lunghezza) {
        const Pezzo chiave(testo_.data() + inizio, lunghezza);
        if (auto it = memo_.find(chiave); it != memo_.end())
            return it->second;

        std::vector<Offerta> passi;
        std::vector<std::size_t> confine;
        if (lavoro_ >= lunghezza) {
            lavoro_ -= lunghezza;
            std::vector<Regione> regioni;
            std::size_t numeroCorse = 0;
            {
                const Corse corse(chiave);
                numeroCorse = corse.valore.size();
                TrovaTrattiPeriodici(corse.valore, [&](const TrattoPeriodico& t) {
                    if (auto r = Allarga(t, corse))
                        regioni.push_back(*r);
                });
            }
            // By period, and by start within one: the order in which they offer groups.
            std::stable_sort(regioni.begin(), regioni.end(),
                             [](const Regione& x, const Regione& y) { return x.corse < y.corse; });
            confine = Confini(chiave, numeroCorse);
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
            confine = Confini(chiave, ContaCorse(chiave));
        }

        // Positions of a text below 2^32 threads take 32 bits.
        Soluzione s = lunghezza >> 32 == 0 ? Programma<uint32_t>(chiave, inizio, confine, passi)
                                           : Programma<std::size_t>(chiave, inizio, confine, passi);
        soluzioni_.push_back(std::move(s));
        memo_.emplace(chiave, soluzioni_.size() - 1);
        return soluzioni_.size() - 1;
    }

    // The dynamic programme over the places of `chiave`, run boundaries (`confine`, emptied
    // here) and the ends of the groups offered (`passi`), positions kept as Pos.
    template <typename Pos>
    static Soluzione Programma(Pezzo chiave, std::size_t inizio, std::vector<std::size_t>& confine,
                               std::vector<Offerta>& passi) {
        const std::vector<Pos> posto = Posti<Pos>(confine, passi);
        if (posto.size() >= PerGruppo || passi.size() >= PerGruppo)
            throw Errore("Sviluppo troppo lungo da comprimere: " + std::to_string(chiave.size()) +
                         " fili");
        // The groups by the place they start from, in the order they were offered.
        std::stable_sort(passi.begin(), passi.end(),
                         [](const Offerta& x, const Offerta& y) { return x.da < y.da; });
        passi.shrink_to_fit();

        Soluzione s;
        std::vector<uint32_t> ritorno;
        s.costo = PiuCorti(chiave, posto, passi, ritorno);
        Ripercorri(chiave, inizio, posto, passi, ritorno, s.parti);
        return s;
    }

    // The places the programme runs over: the run boundaries and every thread where a group may
    // start or end, since groups that cut one run between them meet inside it.
    template <typename Pos>
    static std::vector<Pos> Posti(std::vector<std::size_t>& confine,
                                  const std::vector<Offerta>& passi) {
        std::vector<Pos> posto;
        std::vector<Pos> estremi;
        for (const Offerta& p : passi) {
            estremi.push_back(static_cast<Pos>(p.da));
            for (uint64_t k = 2; k <= p.volte; ++k)
                estremi.push_back(static_cast<Pos>(p.Fine(k)));
        }
        std::sort(estremi.begin(), estremi.end());
        posto.reserve(confine.size() + estremi.size());
        std::merge(confine.begin(), confine.end(), estremi.begin(), estremi.end(),
                   std::back_inserter(posto));
        posto.erase(std::unique(posto.begin(), posto.end()), posto.end());
        std::vector<std::size_t>().swap(confine);
        return posto;
    }

    // The index of thread `pos` among the places.
    template <typename Pos>
    static std::size_t Indice(const std::vector<Pos>& posto, std::size_t pos) {
        return static_cast<std::size_t>(
            std::lower_bound(posto.begin(), posto.end(), static_cast<Pos>(pos)) - posto.begin());
    }

    // The length of the shortest NODUX up to the last place, and in `ritorno` where each place's
    // shortest comes from: the place before an entry, or PerGruppo plus the group that ends
    // here. An entry wins ties over a group.
    template <typename Pos>
    static uint64_t PiuCorti(Pezzo chiave, const std::vector<Pos>& posto,
                             const std::vector<Offerta>& passi, std::vector<uint32_t>& ritorno) {
        std::vector<uint64_t> costo(posto.size(), Infinito);
        ritorno.assign(posto.size(), 0);
        costo[0] = 0;
        std::size_t prossimo = 0; // the first group not yet tried
        for (std::size_t i = 0, fine = 0; i + 1 < posto.size(); ++i) {
            if (posto[i] >= fine)
                fine = FineCorsa(chiave, posto[i]);
            const uint64_t qui = costo[i];
            const char32_t colore = static_cast<char32_t>(chiave[posto[i]]);
            // An entry from here to any later place in the same run.
            for (std::size_t j = i + 1; j < posto.size() && posto[j] <= fine; ++j) {
                const uint64_t c = qui + Corsa(posto[j] - posto[i], colore, SoloLunghezza{});
                if (c < costo[j]) {
                    costo[j] = c;
                    ritorno[j] = static_cast<uint32_t>(i);
                }
            }
            for (; prossimo < passi.size() && passi[prossimo].da == posto[i]; ++prossimo) {
                const Offerta& p = passi[prossimo];
                for (uint64_t k = 2; k <= p.volte; ++k) {
                    const std::size_t j = Indice(posto, p.Fine(k));
                    if (const uint64_t c = qui + p.costo + Cifre(k); c < costo[j]) {
                        costo[j] = c;
                        ritorno[j] = static_cast<uint32_t>(PerGruppo + prossimo);
                    }
                }
            }
        }
        return costo.back();
    }

    // Back from the end, the parts in their order; entries of whole runs one after the other
    // become one part.
    template <typename Pos>
    static void Ripercorri(Pezzo chiave, std::size_t inizio, const std::vector<Pos>& posto,
                           const std::vector<Offerta>& passi, const std::vector<uint32_t>& ritorno,
                           std::vector<Parte>& parti) {
        const std::size_t lunghezza = chiave.size();
        for (std::size_t j = posto.size() - 1, i; j > 0; j = i) {
            if (ritorno[j] >= PerGruppo) {
                const Offerta& p = passi[ritorno[j] - PerGruppo];
                parti.push_back({Tipo::Gruppo, 0, (posto[j] - p.da) / p.periodo, p.contenuto});
                i = Indice(posto, p.da);
                continue;
            }
            i = ritorno[j];
            const std::size_t da = posto[i], a = posto[j];
            const bool intera = (da == 0 || chiave[da - 1] != chiave[da]) &&
                                (a == lunghezza || chiave[a] != chiave[a - 1]);
            if (!intera)
                parti.push_back({Tipo::Voce, static_cast<char32_t>(chiave[da]), a - da, 0});
            else if (!parti.empty() && parti.back().tipo == Tipo::Corse &&
                     parti.back().n == inizio + a)
                parti.back().n = inizio + da;
            else
                parti.push_back({Tipo::Corse, 0, inizio + da, inizio + a});
        }
        std::reverse(parti.begin(), parti.end());
        parti.shrink_to_fit();
    }

    // A periodic stretch of runs, widened to the threads [da, a) that repeat every `periodo`.
    struct Regione {
        std::size_t da, a, periodo;
        std::size_t corsa; // the first run of the stretch
        std::size_t corse; // runs in one period
    };

    // Widens the stretch, thread by thread, into the runs around it: they may hold part of the
    // run that the period asks for there. Nothing when the threads do not repeat twice.
    static std::optional<Regione> Allarga(const TrattoPeriodico& t, const Corse& corse) {
        const std::size_t m = corse.valore.size(), p = t.periodo;
        auto fili = [&](std::size_t r) { return corse.Fili(r); };
        auto colore = [&](std::size_t r) { return corse.Colore(r); };
        const std::size_t primo = corse.Inizio(t.inizio);
        const std::size_t periodo = corse.Inizio(t.inizio + p) - primo;
        std::size_t da = primo, a = corse.Inizio(t.fine);
        if (t.inizio > 0 && colore(t.inizio - 1) == colore(t.inizio - 1 + p))
            da -= std::min(fili(t.inizio - 1), fili(t.inizio - 1 + p));
        if (t.fine < m && colore(t.fine) == colore(t.fine - p))
            a += std::min(fili(t.fine), fili(t.fine - p));
        if (a - da < 2 * periodo)
            return std::nullopt;
        return Regione{da, a, periodo, t.inizio, p};
    }

    // The groups that a widened stretch offers, as steps of the programme: from its first
    // thread, from where its last whole repeat ends at its end, from the first runs of a period,
    // and in step with the ends of the other stretches (`estremi`, sorted).
    void Candidati(std::size_t inizio, const Regione& r, const std::vector<std::size_t>& confine,
                   const std::vector<std::size_t>& estremi, std::vector<Offerta>& passi) {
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
                (lavoro_ < peso || !memo_.count(Pezzo(testo_.data() + inizio + x, periodo))))
                continue;
            lavoro_ -= peso;
            const std::size_t contenuto = Risolvi(inizio + x, periodo);
            passi.push_back({x, periodo, soluzioni_[contenuto].costo + 4, contenuto, volte});
        }
    }

    // Writes the parts of a solution; writing adds no solutions, so they are read in place.
    template <typename Destinazione> void Emetti(Destinazione dove, std::size_t soluzione) {
        for (const Parte& parte : soluzioni_[soluzione].parti) {
            switch (parte.tipo) {
            case Tipo::Voce:
                Corsa(parte.n, parte.colore, dove);
                break;
            case Tipo::Corse:
                for (std::size_t i = parte.n; i < parte.fino;) {
                    const std::size_t fine = i + (FineCorsa(testo_.substr(i, parte.fino - i), 0));
                    Corsa(fine - i, static_cast<char32_t>(testo_[i]), dove);
                    i = fine;
                }
                break;
            case Tipo::Gruppo:
                Emetti(dove.Apri(parte.n), parte.fino);
                dove.Chiudi(parte.n);
                break;
            }
        }
    }

    Pezzo testo_;
    std::size_t lavoro_; // the work the search for repeats may still do
    std::vector<Soluzione> soluzioni_;
    std::unordered_map<Pezzo, std::size_t> memo_;
};

// Checks the text and hands the compressor a view of it: of the bytes themselves when every
// colour is ASCII, else of its code points.
template <typename Fai> auto ConTesto(std::string_view sviluppo, Fai fai) {
    std::size_t ascii = 0;
    for (; ascii < sviluppo.size() && static_cast<unsigned char>(sviluppo[ascii]) < 0x80; ++ascii)
        if (!CarattereColore(static_cast<char32_t>(sviluppo[ascii])))
            throw ErroreColonna(ascii + 1, "un colore");
    if (ascii == sviluppo.size()) {
        Compressore<char> c(sviluppo);
        return fai(c);
    }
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
    Compressore<char32_t> c(testo);
    return fai(c);
}

} // namespace

GruppoPtr Comprimi(std::string_view sviluppo) {
    return ConTesto(sviluppo, [](auto& c) { return c.Radice(); });
}

void ScriviComprimiNODUX(std::string_view sviluppo, std::string& out) {
    ConTesto(sviluppo, [&](auto& c) { c.NODUX(out); });
}

} // namespace teliera
