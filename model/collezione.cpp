#include <teliera/collezione.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace teliera {

std::string ChiaveID(int32_t id) { return "ID" + std::to_string(id); }


bool Collezione::Inserisci(std::size_t indice, Elemento item, int32_t id) {
    if (indice > elementi_.size() || !chiavi_.insert(id).second)
        return false;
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
    chiavi_.erase(ids_[indice]);
    elementi_.erase(elementi_.begin() + static_cast<std::ptrdiff_t>(indice));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(indice));
}

std::vector<Elemento> Collezione::Estrai(std::size_t da, std::size_t a) {
    const auto inizio = static_cast<std::ptrdiff_t>(da), fine = static_cast<std::ptrdiff_t>(a);
    std::vector<Elemento> estratti(std::make_move_iterator(elementi_.begin() + inizio),
                                   std::make_move_iterator(elementi_.begin() + fine));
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
    for (const Elemento& e : items) {
        const int32_t id = IDElemento(e);
        if (Vuoto(e) || !chiavi_.insert(id).second) {
            for (int32_t presa : nuovi)
                chiavi_.erase(presa);
            return false;
        }
        nuovi.push_back(id);
    }
    const auto dove = static_cast<std::ptrdiff_t>(indice);
    elementi_.insert(elementi_.begin() + dove, items.begin(), items.end());
    ids_.insert(ids_.begin() + dove, nuovi.begin(), nuovi.end());
    return true;
}

} // namespace teliera
