#include <teliera/collezione.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_set>

namespace teliera {

std::string ChiaveID(int32_t id) {
    return "ID" + std::to_string(id);
}

namespace detail {

namespace {

std::size_t Slot(int32_t id, std::size_t capienza) {
    // IDs made one after another are consecutive: each run of eight keeps eight neighbouring
    // slots, so a group filled in order touches the table in order, and multiplying the runs'
    // numbers by an odd constant spreads the runs over the table without two of the same
    // stretch colliding.
    const auto u = static_cast<uint32_t>(id);
    return (((u >> 3) * 2654435769u) << 3 | (u & 7u)) & (capienza - 1);
}

// The size of a table rebuilt for `chiavi` keys: three slots a key, rounded up to a power of
// two. A table that fills up so doubles (four slots a key would round up to eight and make it
// four times as large), and till the next rebuild at half full at least half as many keys
// again go in, removal marks or not, so rebuilding costs a constant per key.
std::size_t Capienza(std::size_t chiavi) {
    return std::bit_ceil(std::max<std::size_t>(64, 3 * chiavi));
}

} // namespace

std::size_t IndiceID::Cerca(int32_t id) const {
    const std::size_t capienza = posti_.size();
    if (capienza == 0)
        return 0;
    for (std::size_t i = Slot(id, capienza);; i = (i + 1) & (capienza - 1)) {
        const uint32_t posizione = posti_[i].posizione;
        if (posizione == Libero)
            return capienza;
        if (posizione != Tolto && posti_[i].chiave == id)
            return i;
    }
}

std::ptrdiff_t IndiceID::Posizione(int32_t id) const {
    const std::size_t i = Cerca(id);
    return i == posti_.size() ? -1 : static_cast<std::ptrdiff_t>(posti_[i].posizione);
}

void IndiceID::Sposta(int32_t id, std::size_t posizione) {
    const std::size_t i = Cerca(id);
    if (i != posti_.size())
        posti_[i].posizione = static_cast<uint32_t>(posizione);
}

void IndiceID::Ricostruisci(std::size_t capienza) {
    // The new table is made before the old one is given up: a failed allocation keeps the keys.
    std::vector<Posto> vecchi(capienza, Posto{0, Libero});
    vecchi.swap(posti_);
    // The keys are distinct and the table has room for them: each takes the first free slot
    // from its own, with nothing to compare.
    pieni_ = 0;
    for (const Posto& p : vecchi) {
        if (p.posizione == Libero || p.posizione == Tolto)
            continue;
        std::size_t i = Slot(p.chiave, capienza);
        while (posti_[i].posizione != Libero)
            i = (i + 1) & (capienza - 1);
        posti_[i] = p;
        ++pieni_;
    }
    occupati_ = pieni_;
}

bool IndiceID::Inserisci(int32_t id, std::size_t posizione) {
    // At most half the table in use keeps the probes short; removal marks count as used.
    if (2 * (occupati_ + 1) > posti_.size())
        Ricostruisci(Capienza(pieni_ + 1));
    const std::size_t capienza = posti_.size();
    std::size_t libero = capienza;
    for (std::size_t i = Slot(id, capienza);; i = (i + 1) & (capienza - 1)) {
        const Posto& p = posti_[i];
        if (p.posizione == Tolto) {
            if (libero == capienza)
                libero = i;
            continue;
        }
        if (p.posizione == Libero) {
            if (libero == capienza) {
                libero = i;
                ++occupati_;
            }
            break;
        }
        if (p.chiave == id)
            return false;
    }
    posti_[libero] = Posto{id, static_cast<uint32_t>(posizione)};
    ++pieni_;
    return true;
}

void IndiceID::Riserva(std::size_t quanti) {
    if (2 * (occupati_ + quanti) > posti_.size())
        Ricostruisci(Capienza(pieni_ + quanti + 1));
}

void IndiceID::Rimuovi(int32_t id) {
    const std::size_t i = Cerca(id);
    if (i != posti_.size()) {
        posti_[i].posizione = Tolto;
        --pieni_;
    }
}

} // namespace detail

bool Collezione::Contiene(int32_t id) const {
    return TrovaID(id) >= 0;
}

void Collezione::Indicizza(std::size_t da, std::size_t a) {
    if (!indicizzata_) {
        if (ids_.size() <= SogliaIndice)
            return;
        indicizzata_ = true;
        da = 0;
        a = ids_.size();
    }
    for (std::size_t i = da; i < a; ++i)
        chiavi_.Inserisci(ids_[i], i);
    // The items after the ones put in moved along; renumbering them costs as much as the move.
    for (std::size_t i = a; i < ids_.size(); ++i)
        chiavi_.Sposta(ids_[i], i);
}

bool Collezione::Inserisci(std::size_t indice, Elemento item, int32_t id) {
    if (indice > elementi_.size())
        return false;
    // An indexed group takes the key in the same probe that finds it free.
    if (indicizzata_ ? !chiavi_.Inserisci(id, indice) : Contiene(id))
        return false;
    elementi_.insert(elementi_.begin() + static_cast<std::ptrdiff_t>(indice), std::move(item));
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(indice), id);
    Indicizza(indice + (indicizzata_ ? 1 : 0), indice + 1);
    return true;
}

std::ptrdiff_t Collezione::TrovaID(int32_t id) const {
    if (indicizzata_)
        return chiavi_.Posizione(id);
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    return it == ids_.end() ? -1 : it - ids_.begin();
}
std::ptrdiff_t Collezione::Trova(const Riferimento& r) const {
    if (const int* posizione = std::get_if<int>(&r)) {
        if (*posizione < 1 || static_cast<std::size_t>(*posizione) > elementi_.size())
            return -1;
        return *posizione - 1;
    }
    // A key is "ID" (any case) and the decimal ID written as ChiaveID writes it.
    const std::string& chiave = std::get<std::string>(r);
    if (chiave.size() < 3 || (chiave[0] != 'I' && chiave[0] != 'i') ||
        (chiave[1] != 'D' && chiave[1] != 'd'))
        return -1;
    // Only the form ChiaveID writes: no sign but a minus, no leading zero, no "-0".
    const std::string_view numero = std::string_view(chiave).substr(2);
    const std::size_t segno = numero[0] == '-' ? 1 : 0;
    if (numero.size() == segno || (numero[segno] == '0' && (segno == 1 || numero.size() > 1)))
        return -1;
    int32_t id = 0;
    const auto [resto, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), id);
    if (errore != std::errc() || resto != numero.data() + numero.size())
        return -1;
    return TrovaID(id);
}

void Collezione::Rimuovi(std::size_t indice) {
    if (indicizzata_)
        chiavi_.Rimuovi(ids_[indice]);
    elementi_.erase(elementi_.begin() + static_cast<std::ptrdiff_t>(indice));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(indice));
    Indicizza(indice, indice);
}

std::vector<Elemento> Collezione::Estrai(std::size_t da, std::size_t a) {
    const auto inizio = static_cast<std::ptrdiff_t>(da), fine = static_cast<std::ptrdiff_t>(a);
    std::vector<Elemento> estratti(std::make_move_iterator(elementi_.begin() + inizio),
                                   std::make_move_iterator(elementi_.begin() + fine));
    if (indicizzata_)
        for (std::size_t i = da; i < a; ++i)
            chiavi_.Rimuovi(ids_[i]);
    elementi_.erase(elementi_.begin() + inizio, elementi_.begin() + fine);
    ids_.erase(ids_.begin() + inizio, ids_.begin() + fine);
    Indicizza(da, da);
    return estratti;
}

void Collezione::Svuota() noexcept {
    constexpr std::size_t Anticipo = 8;
    for (std::size_t i = 0; i < elementi_.size(); ++i) {
        if (i + Anticipo < elementi_.size())
            if (const void* avanti = OggettoElemento(elementi_[i + Anticipo]))
                __builtin_prefetch(avanti, 1);
        elementi_[i] = std::monostate{};
    }
    *this = Collezione();
}

bool Collezione::InserisciTutti(std::size_t indice, const std::vector<Elemento>& items) {
    return Sostituisci(indice, indice, items);
}

bool Collezione::Sostituisci(std::size_t da, std::size_t a, const std::vector<Elemento>& items) {
    if (da > a || a > elementi_.size())
        return false;
    std::vector<int32_t> nuovi;
    nuovi.reserve(items.size());
    std::unordered_set<int32_t> visti;
    for (const Elemento& e : items) {
        const int32_t id = IDElemento(e);
        const std::ptrdiff_t dove = TrovaID(id);
        const bool resta = dove >= 0 && (std::size_t(dove) < da || std::size_t(dove) >= a);
        if (Vuoto(e) || resta || !visti.insert(id).second)
            return false;
        nuovi.push_back(id);
    }
    // Everything that may allocate, while nothing has changed yet.
    const std::size_t dimensione = elementi_.size() - (a - da) + items.size();
    elementi_.reserve(dimensione);
    ids_.reserve(dimensione);
    if (indicizzata_)
        chiavi_.Riserva(items.size());
    else if (dimensione > SogliaIndice)
        chiavi_.Riserva(dimensione);
    // From here on nothing allocates: the items' copies and moves cannot fail.
    if (indicizzata_)
        for (std::size_t i = da; i < a; ++i)
            chiavi_.Rimuovi(ids_[i]);
    const auto inizio = static_cast<std::ptrdiff_t>(da), fine = static_cast<std::ptrdiff_t>(a);
    elementi_.erase(elementi_.begin() + inizio, elementi_.begin() + fine);
    ids_.erase(ids_.begin() + inizio, ids_.begin() + fine);
    elementi_.insert(elementi_.begin() + inizio, items.begin(), items.end());
    ids_.insert(ids_.begin() + inizio, nuovi.begin(), nuovi.end());
    Indicizza(da, da + nuovi.size());
    return true;
}

} // namespace teliera
