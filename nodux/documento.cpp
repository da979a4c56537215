/*
 * Builds the tree of a document from the reader's events and ties its lifetime to Documento.
 * CaricaXML copies the text first, then adds a node per opening or text, linked through stacks of
 * open nodes. A Documento is also the Nodo of its own root, so moves must carry both the handle
 * and the data.
 */
#include "dati_documento.h"

#include <teliera/nodux/documento.h>
#include <teliera/nodux/lettore.h>

#include <string>
#include <vector>

namespace teliera::nodux {

ErroreXML::ErroreXML(const std::string& cosa, Posizione dove)
    : Errore("XML non valido alla riga " + std::to_string(dove.riga) + ", colonna " +
             std::to_string(dove.colonna) + ": " + cosa),
      dove_(dove) {}

Documento::Documento() = default;

// The base is initialised before `dati_`, so `dati` is still full when its pointers are taken.
// `nodi` must already hold the document node.
Documento::Documento(std::unique_ptr<DatiDocumento> dati)
    : Nodo(&dati->nodi.front(), dati.get()), dati_(std::move(dati)) {}

Documento::Documento(Documento&& altro) noexcept
    : Nodo(static_cast<const Nodo&>(altro)), dati_(std::move(altro.dati_)) {
    // The moved-from object becomes an empty node; its old pointers would otherwise reach data it
    // no longer owns.
    static_cast<Nodo&>(altro) = Nodo();
}

Documento& Documento::operator=(Documento&& altro) noexcept {
    if (this != &altro) {
        static_cast<Nodo&>(*this) = static_cast<const Nodo&>(altro);
        dati_ = std::move(altro.dati_);
        static_cast<Nodo&>(altro) = Nodo();
    }
    return *this;
}

Documento::~Documento() = default;

Documento CaricaXML(std::string_view testo, Codifica codifica) {
    if (testo.empty())
        return Documento();
    LettoreXML lettore(testo, codifica);
    auto dati = std::make_unique<DatiDocumento>();
    // Copied before any view is taken and not changed afterwards. The bytes equal the reader's, so
    // its offsets hold here too.
    dati->testo.assign(lettore.TestoIntero());
    const std::string_view proprio = dati->testo;
    std::deque<NodoDati>& nodi = dati->nodi;
    nodi.emplace_back();
    // The open nodes, and the last child of each so far.
    std::vector<NodoDati*> aperti{&nodi.front()};
    // Kept level with `aperti`: both are pushed and popped together.
    std::vector<NodoDati*> ultimi{nullptr};
    auto aggiungi = [&](NodoDati::Tipo tipo) -> NodoDati& {
        NodoDati& n = nodi.emplace_back();
        n.tipo = tipo;
        n.offset = lettore.Offset();
        n.padre = aperti.back();
        if (ultimi.back())
            ultimi.back()->prossimo = &n;
        else
            aperti.back()->primo = &n;
        ultimi.back() = &n;
        return n;
    };
    for (;;) {
        switch (lettore.Prossimo()) {
        case LettoreXML::Evento::Apertura: {
            NodoDati& n = aggiungi(NodoDati::Tipo::Elemento);
            // The offset is that of "<", hence the 1.
            n.nome = proprio.substr(n.offset + 1, lettore.Nome().size());
            if (!lettore.Attributi().empty()) {
                // The names pointed into the reader's text: into the document's own instead.
                std::vector<Attributo>& propri = dati->attributi[&n] = lettore.Attributi();
                for (Attributo& a : propri)
                    a.nome = proprio.substr(a.offset, a.nome.size());
            }
            aperti.push_back(&n);
            ultimi.push_back(nullptr);
            break;
        }
        case LettoreXML::Evento::Chiusura:
            aperti.pop_back();
            ultimi.pop_back();
            break;
        case LettoreXML::Evento::Testo:
            aggiungi(lettore.CDATA() ? NodoDati::Tipo::CDATA : NodoDati::Tipo::Testo).testo =
                lettore.Testo();
            break;
        case LettoreXML::Evento::Fine:
            // Reached only if Prossimo raised nothing; on an exception the partial tree is freed
            // with `dati`.
            return Documento(std::move(dati));
        }
    }
}

} // namespace teliera::nodux
