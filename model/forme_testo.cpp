// The text forms of a note: the label of an entry, the expansion and the NODUX notation.

#include "accoda.h"

#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <limits>

namespace teliera {

namespace {

constexpr uint64_t Satura = std::numeric_limits<uint64_t>::max();

uint64_t Moltiplica(uint64_t a, uint64_t b) {
    if (a != 0 && b > Satura / a)
        return Satura;
    return a * b;
}

uint64_t Somma(uint64_t a, uint64_t b) {
    return a > Satura - b ? Satura : a + b;
}

// Appends the `unita` bytes that end `out` again, until they stand `volte` times in a row,
// doubling what is copied each time.
void Ripeti(std::string& out, std::size_t inizio, int volte) {
    const std::size_t unita = out.size() - inizio;
    if (unita == 0)
        return;
    const std::size_t totale = unita * static_cast<std::size_t>(volte);
    while (out.size() - inizio < totale) {
        const std::size_t scritto = out.size() - inizio;
        const std::size_t copia = std::min(scritto, totale - scritto);
        out.append(out, inizio, copia);
    }
}

} // namespace

std::string Filo::Etichetta() const {
    if (numero_ <= 0)
        return colore_;
    std::string out;
    AccodaIntero(out, numero_);
    return out + colore_;
}

uint64_t Filo::LunghezzaSviluppo() const {
    return numero_ <= 0 ? 0 : Moltiplica(colore_.size(), static_cast<uint64_t>(numero_));
}

void Filo::ScriviSviluppo(std::string& out) const {
    if (numero_ <= 0 || colore_.empty())
        return;
    const std::size_t inizio = out.size();
    out += colore_;
    Ripeti(out, inizio, numero_);
}

std::string Filo::Sviluppo() const {
    std::string out;
    out.reserve(LunghezzaSviluppo());
    ScriviSviluppo(out);
    return out;
}

void Filo::ScriviNODUX(std::string& out) const {
    if (SoloBlank(colore_))
        return;
    AccodaIntero(out, numero_);
    out += colore_;
}

std::string Filo::ToNODUX() const {
    std::string out;
    ScriviNODUX(out);
    return out;
}

uint64_t Gruppo::LunghezzaSviluppo() const {
    if (ripetizione_ <= 0)
        return 0;
    uint64_t unita = 0;
    for (const Elemento& e : elementi_.Elementi()) {
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
            unita = Somma(unita, (*f)->LunghezzaSviluppo());
        else if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
            unita = Somma(unita, (*g)->LunghezzaSviluppo());
    }
    return Moltiplica(unita, static_cast<uint64_t>(ripetizione_));
}

void Gruppo::ScriviSviluppo(std::string& out) const {
    if (ripetizione_ <= 0)
        return;
    const std::size_t inizio = out.size();
    for (const Elemento& e : elementi_.Elementi()) {
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
            (*f)->ScriviSviluppo(out);
        else if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
            (*g)->ScriviSviluppo(out);
    }
    Ripeti(out, inizio, ripetizione_);
}

std::string Gruppo::Sviluppo() const {
    const uint64_t lunghezza = LunghezzaSviluppo();
    if (lunghezza > LimiteSviluppo)
        throw Errore("Sviluppo troppo lungo: " +
                     (lunghezza == Satura ? std::string("oltre 2^64") : std::to_string(lunghezza)) +
                     " caratteri, il limite e' " + std::to_string(LimiteSviluppo));
    std::string out;
    out.reserve(lunghezza);
    ScriviSviluppo(out);
    return out;
}

void Gruppo::ScriviNODUX(std::string& out) const {
    if (elementi_.size() == 0)
        return;
    // The root is never wrapped; a nested group repeated once or less stands inline.
    const bool avvolto = !padre_.expired() && ripetizione_ > 1;
    if (avvolto)
        out += '(';
    for (const Elemento& e : elementi_.Elementi()) {
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
            (*f)->ScriviNODUX(out);
        else if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
            (*g)->ScriviNODUX(out);
    }
    if (avvolto) {
        out += ")*";
        AccodaIntero(out, ripetizione_);
        out += ' ';
    }
}

std::string Gruppo::ToNODUX() const {
    std::string out;
    ScriviNODUX(out);
    return out;
}

} // namespace teliera
