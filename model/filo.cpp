/*
 * Creates thread entries and gives access to their optional description, which takes a string of
 * its own only once a text is set.
 */
#include "identita.h"
#include "riserva_blocchi.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>

namespace teliera {

Filo::Filo(Chiave) : id_(NuovoID()) {}

FiloPtr Filo::Nuovo() {
    return std::allocate_shared<Filo>(detail::AllocatoreBlocchi<Filo>(), Chiave{});
}

const std::string& Filo::Descrizione() const {
    // Stands in for an absent description, so that the reference returned outlives the call.
    static const std::string vuota;
    return descrizione_ ? *descrizione_ : vuota;
}

void Filo::SetDescrizione(std::string v) {
    detail::PrimaDi(*this);
    if (descrizione_)
        *descrizione_ = std::move(v); // a description once given keeps its place
    else if (!v.empty())
        descrizione_ = std::make_unique<std::string>(std::move(v));
}

// Gives 0 for a null pointer and for an element that holds neither kind.
int32_t IDElemento(const Elemento& e) {
    if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
        return *f ? (*f)->ID() : 0;
    if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
        return *g ? (*g)->ID() : 0;
    return 0;
}

} // namespace teliera
