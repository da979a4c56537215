#include <teliera/collezione.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace teliera {

std::string ChiaveID(int32_t id) {
    return "ID" + std::to_string(id);
}

bool Collezione::Contiene(int32_t id) const {
    if (indicizzata_)
        return chiavi_.count(id) != 0;
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void Collezione::Indicizza(int32_t id) {
    if (!indicizzata_ && ids_.size() + 1 > SogliaIndice) {
        chiavi_.reserve(2 * SogliaIndice);
        chiavi_.insert(ids_.begin(), ids_.end());
        indicizzata_ = true;
    }
    if (indicizzata_)
        chiavi_.insert(id);
}

bool Collezione::Inserisci(std::size_t indice, Elemento item, int32_t id) {
    if (indice > elementi_.size() || Contiene(id))
        return false;
    Indicizza(id);
    elementi_.insert(elementi_.begin() + static_cast<std::ptrdiff_t>(indice), std::move(item));
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(indice), id);
    return true;
}

std::ptrdiff_t Collezione::TrovaID(int32_t id) const {
    if (!Contiene(id))
        return -1;
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    return it - ids_.begin();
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
    int32_t id = 0;
    const char* inizio = chiave.data() + 2;
    const char* fine = chiave.data() + chiave.size();
    const auto [resto, errore] = std::from_chars(inizio, fine, id);
    if (errore != std::errc() || resto != fine || ChiaveID(id) != "ID" + chiave.substr(2))
        return -1;
    return TrovaID(id);
}

void Collezione::Rimuovi(std::size_t indice) {
    if (indicizzata_)
        chiavi_.erase(ids_[indice]);
    elementi_.erase(elementi_.begin() + static_cast<std::ptrdiff_t>(indice));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(indice));
}

std::vector<Elemento> Collezione::Estrai(std::size_t da, std::size_t a) {
    const auto inizio = static_cast<std::ptrdiff_t>(da), fine = static_cast<std::ptrdiff_t>(a);
    std::vector<Elemento> estratti(std::make_move_iterator(elementi_.begin() + inizio),
                                   std::make_move_iterator(elementi_.begin() + fine));
    if (indicizzata_)
        for (std::size_t i = da; i < a; ++i)
            chiavi_.erase(ids_[i]);
    elementi_.erase(elementi_.begin() + inizio, elementi_.begin() + fine);
    ids_.erase(ids_.begin() + inizio, ids_.begin() + fine);
    return estratti;
}

bool Collezione::InserisciTutti(std::size_t indice, const std::vector<Elemento>& items) {
    if (indice > elementi_.size())
        return false;
    std::vector<int32_t> nuovi;
    nuovi.reserve(items.size());
    std::unordered_set<int32_t> visti;
    for (const Elemento& e : items) {
        const int32_t id = IDElemento(e);
        if (Vuoto(e) || Contiene(id) || !visti.insert(id).second)
            return false;
        nuovi.push_back(id);
    }
    for (int32_t id : nuovi)
        Indicizza(id);
    const auto dove = static_cast<std::ptrdiff_t>(indice);
    elementi_.insert(elementi_.begin() + dove, items.begin(), items.end());
    ids_.insert(ids_.begin() + dove, nuovi.begin(), nuovi.end());
    return true;
}

} // namespace teliera
