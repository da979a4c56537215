// The text forms of a note: the label of an entry, the expansion and the NODUX notation.

#include "accoda.h"

#include <teliera/cammino.h>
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

using Passo = PassoCammino;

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
    // Each level sums its items' lengths and, once left, adds its repeats to the level above.
    uint64_t totale = 0;
    Cammino<uint64_t> c(*this);
    for (auto passo = c.Avanza(); passo != Passo::Fine; passo = c.Avanza()) {
        if (passo == Passo::Entra && c.Attuale().Ripetizione() <= 0) {
            c.Scavalca();
        } else if (passo == Passo::Filo) {
            c.Dati() = Somma(c.Dati(), c.FiloAttuale()->LunghezzaSviluppo());
        } else if (passo == Passo::Esce) {
            const uint64_t gruppo =
                Moltiplica(c.Dati(), static_cast<uint64_t>(c.Attuale().Ripetizione()));
            uint64_t& sopra = c.Livello() == 0 ? totale : c.DatiSopra();
            sopra = Somma(sopra, gruppo);
        }
    }
    return totale;
}

namespace {

// The expansion, its length checked already: each level keeps where its unit starts in `out`,
// to repeat it once left.
void ScriviUnita(const Gruppo& radice, std::string& out) {
    Cammino<std::size_t> c(radice);
    for (auto passo = c.Avanza(); passo != Passo::Fine; passo = c.Avanza()) {
        if (passo == Passo::Entra) {
            if (c.Attuale().Ripetizione() <= 0)
                c.Scavalca();
            else
                c.Dati() = out.size();
        } else if (passo == Passo::Filo) {
            c.FiloAttuale()->ScriviSviluppo(out);
        } else if (passo == Passo::Esce) {
            Ripeti(out, c.Dati(), c.Attuale().Ripetizione());
        }
    }
}

uint64_t VerificaSviluppo(const Gruppo& g) {
    const uint64_t lunghezza = g.LunghezzaSviluppo();
    if (lunghezza > Gruppo::LimiteSviluppo)
        throw Errore("Sviluppo troppo lungo: " +
                     (lunghezza == Satura ? std::string("oltre 2^64") : std::to_string(lunghezza)) +
                     " caratteri, il limite e' " + std::to_string(Gruppo::LimiteSviluppo));
    return lunghezza;
}

} // namespace

void Gruppo::ScriviSviluppo(std::string& out) const {
    const uint64_t lunghezza = VerificaSviluppo(*this);
    out.reserve(out.size() + lunghezza);
    ScriviUnita(*this, out);
}

std::string Gruppo::Sviluppo() const {
    std::string out;
    ScriviSviluppo(out);
    return out;
}

void Gruppo::ScriviNODUX(std::string& out) const {
    // The root is never wrapped, and a group written on its own only when it has a parent; a
    // group inside the one written is wrapped by its repeat alone, whatever its back link
    // says. A group repeated once or less stands inline.
    Cammino<bool> c(*this);
    for (auto passo = c.Avanza(); passo != Passo::Fine; passo = c.Avanza()) {
        if (passo == Passo::Entra) {
            const Gruppo& g = c.Attuale();
            if (g.elementi_.size() == 0) {
                c.Scavalca();
                continue;
            }
            c.Dati() = g.ripetizione_ > 1 && (c.Livello() > 0 || !g.padre_.expired());
            if (c.Dati())
                out += '(';
        } else if (passo == Passo::Filo) {
            c.FiloAttuale()->ScriviNODUX(out);
        } else if (passo == Passo::Esce && c.Dati()) {
            out += ")*";
            AccodaIntero(out, c.Attuale().ripetizione_);
            out += ' ';
        }
    }
}

std::string Gruppo::ToNODUX() const {
    std::string out;
    ScriviNODUX(out);
    return out;
}

} // namespace teliera
