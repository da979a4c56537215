#include "ripetizioni.h"

#include <algorithm>
#include <map>

namespace teliera {

namespace {

// Up to this many periods scan the sequence together, a block of elements at a time.
constexpr std::size_t PeriodiInsieme = 1024;
constexpr std::size_t Blocco = 1 << 14;

// Polynomial hashes of every prefix modulo 2^61 - 1, so that two stretches compare in O(1).
// A hash only proposes a length; every stretch found is checked element by element. The powers
// of the base stand in two small tables, low and high bits of the exponent.
class Impronte {
public:
    explicit Impronte(const std::vector<uint64_t>& seq)
        : h_(seq.size() + 1), basse_(Basse()), alte_((seq.size() >> Bit) + 1) {
        for (std::size_t i = 0; i < seq.size(); ++i)
            h_[i + 1] = Somma(Prodotto(h_[i], Base), Mescola(seq[i]) % Modulo);
        const uint64_t passo = Prodotto(basse_.back(), Base);
        alte_[0] = 1;
        for (std::size_t i = 1; i < alte_.size(); ++i)
            alte_[i] = Prodotto(alte_[i - 1], passo);
    }

    // The hash of the `n` elements from `i`.
    uint64_t Di(std::size_t i, std::size_t n) const {
        return Somma(h_[i + n], Modulo - Prodotto(h_[i], Potenza(n)));
    }

private:
    static constexpr uint64_t Modulo = (1ull << 61) - 1;
    static constexpr uint64_t Base = 0x1F2E3D4C5B6A7988ull % Modulo;

    static uint64_t Prodotto(uint64_t a, uint64_t b) {
        const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
        const uint64_t r = static_cast<uint64_t>(p & Modulo) + static_cast<uint64_t>(p >> 61);
        return r >= Modulo ? r - Modulo : r;
    }
    static uint64_t Somma(uint64_t a, uint64_t b) {
        const uint64_t r = a + b;
        return r >= Modulo ? r - Modulo : r;
    }
    static uint64_t Mescola(uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        return x;
    }

    static constexpr unsigned Bit = 12;

    // The powers below 2^Bit, the same for every sequence: made once.
    static const std::vector<uint64_t>& Basse() {
        static const std::vector<uint64_t> basse = [] {
            std::vector<uint64_t> b(std::size_t{1} << Bit);
            b[0] = 1;
            for (std::size_t i = 1; i < b.size(); ++i)
                b[i] = Prodotto(b[i - 1], Base);
            return b;
        }();
        return basse;
    }

    uint64_t Potenza(std::size_t n) const {
        const uint64_t basse = basse_[n & ((std::size_t{1} << Bit) - 1)];
        return n >> Bit ? Prodotto(basse, alte_[n >> Bit]) : basse;
    }

    std::vector<uint64_t> h_;
    const std::vector<uint64_t>& basse_;
    std::vector<uint64_t> alte_;
};

class Confronto {
public:
    explicit Confronto(const std::vector<uint64_t>& seq) : seq_(seq), impronte_(seq) {}

    // How many elements from i equal those from j, at most `limite`.
    std::size_t Avanti(std::size_t i, std::size_t j, std::size_t limite) const {
        return Estensione(
            limite, [&](std::size_t n) { return seq_[i + n] == seq_[j + n]; },
            [&](std::size_t n) { return impronte_.Di(i, n) == impronte_.Di(j, n); });
    }

    // How many elements before i equal those before j, at most `limite`.
    std::size_t Indietro(std::size_t i, std::size_t j, std::size_t limite) const {
        return Estensione(
            limite, [&](std::size_t n) { return seq_[i - 1 - n] == seq_[j - 1 - n]; },
            [&](std::size_t n) { return impronte_.Di(i - n, n) == impronte_.Di(j - n, n); });
    }

    // Whether the `n` elements from i and from j may be equal (their hashes are).
    bool ForseUguali(std::size_t i, std::size_t j, std::size_t n) const {
        return impronte_.Di(i, n) == impronte_.Di(j, n);
    }

    // Whether the sequence may hold some k + g - 1 elements twice. Such a stretch, found twice,
    // holds k elements from a position that is a multiple of g, equal to the k elements from
    // another position. So the hashes of the stretches of k elements from every g-th position
    // are sorted, and every other stretch of k elements is looked up among them: false only
    // when no two hashes meet. A table of bits over the few kept rules most look-ups out.
    bool ForseRipetuti(std::size_t k, std::size_t g) const {
        const std::size_t n = seq_.size() - k + 1;
        std::vector<uint64_t> campioni;
        campioni.reserve(n / g + 1);
        for (std::size_t i = 0; i < n; i += g)
            campioni.push_back(impronte_.Di(i, k));
        std::sort(campioni.begin(), campioni.end());
        if (std::adjacent_find(campioni.begin(), campioni.end()) != campioni.end())
            return true;
        std::size_t bit = 64;
        while (bit < 16 * campioni.size())
            bit *= 2;
        std::vector<uint64_t> filtro(bit / 64);
        for (const uint64_t h : campioni)
            filtro[(h & (bit - 1)) / 64] |= uint64_t{1} << (h % 64);
        for (std::size_t i = 0; i < n; ++i) {
            if (i % g == 0)
                continue;
            const uint64_t h = impronte_.Di(i, k);
            if ((filtro[(h & (bit - 1)) / 64] >> (h % 64) & 1) &&
                std::binary_search(campioni.begin(), campioni.end(), h))
                return true;
        }
        return false;
    }

private:
    // The length of a common extension: element by element for the first few (the usual
    // answer is 0 or 1), then galloping and halving on the hashes of whole lengths.
    template <typename Uguale, typename UgualiN>
    static std::size_t Estensione(std::size_t limite, Uguale uguale, UgualiN ugualiN) {
        std::size_t n = 0;
        for (; n < limite && n < 8; ++n)
            if (!uguale(n))
                return n;
        std::size_t basso = n, passo = 16;
        while (passo <= limite && ugualiN(passo)) {
            basso = passo;
            passo *= 2;
        }
        std::size_t alto = std::min(passo, limite + 1); // the first length not known equal
        while (alto - basso > 1) {
            const std::size_t mezzo = basso + (alto - basso) / 2;
            (ugualiN(mezzo) ? basso : alto) = mezzo;
        }
        return basso;
    }

    const std::vector<uint64_t>& seq_;
    Impronte impronte_;
};

// The smallest prime factor of n, by trial: only the periods of stretches found ask.
std::size_t PrimoFattore(std::size_t n) {
    for (std::size_t r = 2; r * r <= n; ++r)
        if (n % r == 0)
            return r;
    return n;
}

// The scan of one sequence for its periodic stretches, period by period.
class CercaTratti {
public:
    CercaTratti(const std::vector<uint64_t>& seq,
                const std::function<void(const TrattoPeriodico&)>& trovato)
        : seq_(seq), m_(seq.size()), confronto_(seq), trovato_(trovato),
          periodoMassimo_(LimiteDeiPeriodi()) {}

    void Cerca() {
        const std::size_t ultimo = std::min(periodoMassimo_, m_ / 2 + 1);
        if (ultimo <= PeriodiInsieme)
            CercaABlocchi(ultimo);
        else
            CercaPeriodoPerPeriodo();
    }

private:
    struct Copertura {
        std::size_t fine, periodo;
    };

    // A stretch of period p holds p - 2 elements twice, p apart. Where no k + g - 1 elements
    // occur twice, no period beyond k + g need be tried: in a long sequence without much
    // structure that bound is small, and the work linear.
    std::size_t LimiteDeiPeriodi() const {
        for (std::size_t k = 24, g = 8; 64 * k <= m_; k *= 8, g *= 8)
            if (!confronto_.ForseRipetuti(k, g))
                return k + g;
        return m_;
    }

    // Few periods: all of them scan one block of the sequence before the next, which then
    // stays in the cache.
    void CercaABlocchi(std::size_t ultimo) {
        std::vector<std::size_t> dove(ultimo + 1, 0);
        for (std::size_t fino = Blocco;; fino += Blocco) {
            for (std::size_t p = 2; p <= ultimo; ++p)
                Scorri(p, dove[p], fino);
            if (fino >= m_)
                break;
        }
    }

    // One period after the other: those below p are all known when p is scanned.
    void CercaPeriodoPerPeriodo() {
        copre_ = true;
        for (std::size_t p = 2; 2 * p - 2 <= m_ && p <= periodoMassimo_; ++p) {
            std::size_t i = 0;
            Scorri(p, i, m_);
        }
    }

    void Scorri(std::size_t p, std::size_t& i, std::size_t fino) {
        while (i < fino && i + p <= m_)
            i = Esamina(p, i);
    }

    // A period is not primitive when the stretch also repeats with p / r for a prime r of p.
    bool Primitivo(std::size_t inizio, std::size_t p) const {
        for (std::size_t resto = p; resto > 1;) {
            const std::size_t r = PrimoFattore(resto);
            const std::size_t q = p / r;
            if (confronto_.Avanti(inizio, inizio + q, p - q) == p - q)
                return false;
            while (resto % r == 0)
                resto /= r;
        }
        return true;
    }

    // Long stretches of the shorter periods, once every one of them is known, by start. A
    // stretch [c, d) of primitive period q holds no p - 2 elements in a row equal to those p
    // further on, for p >= q + 2, but for q of them at most: it would have period p mod q, or q
    // would not be primitive. So a scan for p finds nothing from a position q inside it and
    // p + q before its end, and no stretch of a period beyond 2 max(c, m - d) + q + 2 exists
    // at all: a text that is one long repeat is done with a few periods, not m / 2.
    void Registra(const TrattoPeriodico& t) {
        trovato_(t);
        const std::size_t lungo = t.fine - t.inizio;
        if (!copre_ || lungo < std::max<std::size_t>(64, 4 * t.periodo))
            return;
        coperture_[t.inizio] = {t.fine, t.periodo};
        periodoMassimo_ =
            std::min(periodoMassimo_, 2 * std::max(t.inizio, m_ - t.fine) + t.periodo + 4);
    }

    // The next position worth a look from i for period p, past a long stretch that holds it.
    std::size_t Dentro(std::size_t p, std::size_t i, std::size_t s) const {
        auto it = coperture_.upper_bound(i);
        if (it == coperture_.begin())
            return i;
        --it;
        const std::size_t c = it->first, d = it->second.fine, q = it->second.periodo;
        if (p < q + 2 || i < c + q || i + p + q > d)
            return i;
        return ((d - p - q) / s + 1) * s;
    }

    // A stretch of period p and at least 2p - 2 elements holds one of the positions 0, s, 2s...
    // (s = p - 1) together with the one p further on; each is found from the first such
    // position in it. One step of the scan for period p looks at position i and gives the next.
    std::size_t Esamina(std::size_t p, std::size_t i) {
        const std::size_t s = std::max<std::size_t>(1, p - 1);
        if (!coperture_.empty())
            if (const std::size_t oltre = Dentro(p, i, s); oltre != i)
                return oltre;
        // Half the stretch lies on one side of a position or the other: for a long period, two
        // hashes rule most positions out before any extension is measured.
        const std::size_t meta = (p - 1) / 2;
        if (p >= 32 && !(i >= meta && confronto_.ForseUguali(i - meta, i - meta + p, meta)) &&
            !(i + p + meta <= m_ && confronto_.ForseUguali(i, i + p, meta)))
            return i + s;
        // Backwards at most s: a longer match means an earlier position found the stretch.
        const std::size_t dietro = i == 0 ? 0 : confronto_.Indietro(i, i + p, std::min(i, s));
        if (dietro == s)
            return i + s;
        const std::size_t avanti = i + p == m_ ? 0 : confronto_.Avanti(i, i + p, m_ - i - p);
        if (dietro + avanti + 2 < p)
            return i + s;
        const std::size_t inizio = i - dietro, fine = i + p + avanti;
        if (Primitivo(inizio, p) && Esatto(inizio, fine, p))
            Registra({inizio, fine, p});
        // Two stretches of one period overlap by less than p elements.
        const std::size_t prossimo = fine - p + 1;
        return std::max(i + s, (prossimo + s - 1) / s * s);
    }

    // The hashes only propose: the stretch is checked element by element.
    bool Esatto(std::size_t inizio, std::size_t fine, std::size_t p) const {
        for (std::size_t k = inizio + p; k < fine; ++k)
            if (seq_[k] != seq_[k - p])
                return false;
        return true;
    }

    const std::vector<uint64_t>& seq_;
    const std::size_t m_;
    const Confronto confronto_;
    const std::function<void(const TrattoPeriodico&)>& trovato_;
    std::size_t periodoMassimo_;
    std::map<std::size_t, Copertura> coperture_;
    bool copre_ = false;
};

} // namespace

void TrovaTrattiPeriodici(const std::vector<uint64_t>& seq,
                          const std::function<void(const TrattoPeriodico&)>& trovato) {
    if (seq.size() < 3)
        return;
    CercaTratti(seq, trovato).Cerca();
}

} // namespace teliera
