// The colours of a woven stretch: each note's expansion walked thread by thread, only as far as
// the stretch reaches, and the weave choosing warp or weft at every crossing.

#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/tessuto.h>

#include <algorithm>
#include <unordered_map>

namespace teliera {

namespace {

using Tavolozza = std::unordered_map<std::string, uint32_t>;

// The colour index of each of the first `n` threads of the note's expansion, repeated. A pass of
// a group that gives no thread ends that group, so empty groups repeated many times cost one
// walk each.
std::vector<uint32_t> Ordine(const Gruppo& nota, std::size_t n, Tavolozza& posto,
                             std::vector<std::string>& colori, const char* lato) {
    std::vector<uint32_t> out;
    out.reserve(n);
    struct Livello {
        const Gruppo* g;
        std::size_t prossimo;
        int passi;
        std::size_t inizioPasso;
    };
    std::vector<Livello> pila;
    bool primoPasso = true;
    while (out.size() < n) {
        if (pila.empty()) {
            // One pass of the note is over (or none began): again, unless it gave nothing.
            if (nota.Ripetizione() <= 0 || (!primoPasso && out.empty()))
                break;
            primoPasso = false;
            pila.push_back({&nota, 0, nota.Ripetizione(), out.size()});
        }
        Livello& l = pila.back();
        if (l.prossimo == l.g->Dimensione()) {
            if (--l.passi == 0 || out.size() == l.inizioPasso) {
                pila.pop_back();
            } else {
                l.prossimo = 0;
                l.inizioPasso = out.size();
            }
            continue;
        }
        const Elemento& e = l.g->Elementi().Elementi()[l.prossimo++];
        if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e)) {
            if (*g && (*g)->Ripetizione() > 0)
                pila.push_back({g->get(), 0, (*g)->Ripetizione(), out.size()});
        } else if (const FiloPtr* f = std::get_if<FiloPtr>(&e)) {
            if (!*f || (*f)->Numero() <= 0 || (*f)->Colore().empty())
                continue;
            const auto [it, nuovo] =
                posto.try_emplace((*f)->Colore(), static_cast<uint32_t>(colori.size()));
            if (nuovo)
                colori.push_back((*f)->Colore());
            const std::size_t quanti =
                std::min<std::size_t>(static_cast<std::size_t>((*f)->Numero()), n - out.size());
            out.insert(out.end(), quanti, it->second);
        }
    }
    if (out.size() < n)
        throw Errore(std::string("la nota ") + lato + " non ha fili");
    return out;
}

void Controlla(std::size_t n, const char* cosa) {
    if (n == 0 || n > Tessuto::LimiteFili)
        throw Errore(std::string(cosa) + ": " + std::to_string(n) + ", si va da 1 a " +
                     std::to_string(Tessuto::LimiteFili));
}

} // namespace

Tessuto::Tessuto(const Gruppo& ordito, const Gruppo& trama, Armatura armatura, std::size_t fili,
                 std::size_t trame)
    : armatura_(std::move(armatura)) {
    Controlla(fili, "fili dell'ordito");
    Controlla(trame, "trame");
    Tavolozza posto;
    ordito_ = Ordine(ordito, fili, posto, colori_, "dell'ordito");
    trama_ = Ordine(trama, trame, posto, colori_, "della trama");
}

std::size_t FiliAnteprima(uint64_t ripetizione) {
    constexpr uint64_t Minimo = 400;
    if (ripetizione == 0)
        return 0;
    const uint64_t volte = ripetizione >= Minimo ? 1 : (Minimo + ripetizione - 1) / ripetizione;
    return static_cast<std::size_t>(std::min<uint64_t>(ripetizione * volte, Tessuto::LimiteFili));
}

} // namespace teliera
