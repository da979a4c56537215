#pragma once

// Small builders that turn a note written as nested calls into a tree.

#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <string>
#include <variant>
#include <vector>

namespace test {

inline teliera::FiloPtr F(int numero, std::string colore) {
    auto f = teliera::Filo::Nuovo();
    f->SetNumero(static_cast<int16_t>(numero));
    f->SetColore(std::move(colore));
    return f;
}

/// A group repeated `ripetizione` times holding `items` (FiloPtr or GruppoPtr).
inline teliera::GruppoPtr G(int ripetizione, const std::vector<teliera::Elemento>& items) {
    auto g = teliera::Gruppo::Nuovo();
    g->SetRipetizione(static_cast<int16_t>(ripetizione));
    for (const auto& e : items)
        g->Aggiungi(e);
    return g;
}

/// The colours of the direct items, groups shown as "()".
inline std::string Colori(const teliera::Gruppo& g) {
    std::string out;
    for (const teliera::Elemento& e : g) {
        if (auto* f = std::get_if<teliera::FiloPtr>(&e))
            out += (*f)->Colore();
        else
            out += "()";
    }
    return out;
}

} // namespace test
