#pragma once

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <string>

namespace test {

// Everything of the note that undo must give back: every object's ID, values and back link,
// in place.
inline void Firma(const teliera::Gruppo& g, std::string& out) {
    const teliera::GruppoPtr padre = g.Padre();
    out += "G" + std::to_string(g.ID()) + "^" + std::to_string(padre ? padre->ID() : 0) + "x" +
           std::to_string(g.Ripetizione()) + "'" + g.Descrizione() + "'" + g.Commento() + "'" +
           g.Disposizione() + "[";
    for (const teliera::Elemento& e : g) {
        if (const auto* f = std::get_if<teliera::FiloPtr>(&e)) {
            const teliera::GruppoPtr p = (*f)->Padre();
            out += "F" + std::to_string((*f)->ID()) + "^" + std::to_string(p ? p->ID() : 0) + ":" +
                   std::to_string((*f)->Numero()) + (*f)->Colore() + "'" + (*f)->Descrizione() +
                   " ";
        } else if (const auto* s = std::get_if<teliera::GruppoPtr>(&e)) {
            Firma(**s, out);
        }
    }
    out += "]";
}

/// The same, as one text.
inline std::string Firma(const teliera::GruppoPtr& g) {
    std::string out;
    Firma(*g, out);
    return out;
}

} // namespace test
