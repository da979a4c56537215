/*
 * Parses a text into a tree that owns its data, or throws an error carrying the line and column.
 * CaricaXML keeps the text, parses it, passes the tree through Verifica and only then hands it to
 * a Documento, which is both the owner of the tree and a Nodo at its top. The Nodo part points
 * into what `dati_` owns, so construction and moves must change the two together.
 */
#include "dati_documento.h"

#include <teliera/nodux/documento.h>

#include <string>

namespace teliera::nodux {

namespace {

// Escapes and CDATA resolved, text kept exactly as written: blank-only text stays, line ends
// are not rewritten, so that a note read back keeps its texts.
constexpr unsigned int Opzioni =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_fragment;

const char* Descrizione(pugi::xml_parse_status stato) {
    switch (stato) {
    case pugi::status_out_of_memory:
        return "memoria esaurita";
    case pugi::status_unrecognized_tag:
        return "marcatore non riconosciuto";
    case pugi::status_bad_pi:
        return "dichiarazione o istruzione di elaborazione non valida";
    case pugi::status_bad_comment:
        return "commento non valido";
    case pugi::status_bad_cdata:
        return "sezione CDATA non valida";
    case pugi::status_bad_doctype:
        return "dichiarazione del tipo di documento non valida";
    case pugi::status_bad_pcdata:
        return "testo non valido";
    case pugi::status_bad_start_element:
        return "tag di apertura non valido";
    case pugi::status_bad_attribute:
        return "attributo non valido";
    case pugi::status_bad_end_element:
        return "tag di chiusura non valido";
    case pugi::status_end_element_mismatch:
        return "il tag di chiusura non corrisponde a quello aperto";
    default:
        return "errore di lettura";
    }
}

bool SoloSpazi(const char* s) {
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n')
            return false;
    return true;
}

// pugixml accepts some texts that are not well-formed documents; refuse them here.
void Verifica(const DatiDocumento& dati) {
    pugi::xml_node radice;
    // Opzioni keeps comments, declarations and processing instructions out of the tree, so the top
    // level holds only elements and text.
    for (const pugi::xml_node c : dati.albero.children()) {
        if (c.type() == pugi::node_element) {
            if (radice)
                throw ErroreXML("un secondo elemento radice <" + std::string(c.name()) + ">",
                                dati.PosizioneDi(c));
            radice = c;
        } else if (c.type() == pugi::node_cdata || !SoloSpazi(c.value())) {
            // CDATA is refused here even when blank; plain blanks, such as the line end after the
            // root, pass.
            throw ErroreXML("testo fuori dall'elemento radice", dati.PosizioneDi(c));
        }
    }
    if (!radice)
        throw ErroreXML("nessun elemento radice", dati.PosizioneDi(dati.testo.size()));
}

} // namespace

ErroreXML::ErroreXML(const std::string& cosa, Posizione dove)
    : Errore("XML non valido alla riga " + std::to_string(dove.riga) + ", colonna " +
             std::to_string(dove.colonna) + ": " + cosa),
      dove_(dove) {}

Documento::Documento() = default;

// The base is built first, while `dati` still owns the tree; moving the pointer afterwards leaves
// the tree where it is, so the base stays valid. `dati` must not be null.
Documento::Documento(std::unique_ptr<DatiDocumento> dati)
    : Nodo(dati->albero.internal_object(), dati.get()), dati_(std::move(dati)) {}

Documento::Documento(Documento&& altro) noexcept
    : Nodo(static_cast<const Nodo&>(altro)), dati_(std::move(altro.dati_)) {
    // Without this, `altro` would still point into a tree it no longer owns.
    static_cast<Nodo&>(altro) = Nodo();
}

Documento& Documento::operator=(Documento&& altro) noexcept {
    if (this != &altro) {
        static_cast<Nodo&>(*this) = static_cast<const Nodo&>(altro);
        // Frees the tree held before: nodes taken from it dangle from here on.
        dati_ = std::move(altro.dati_);
        static_cast<Nodo&>(altro) = Nodo();
    }
    return *this;
}

// Defaulted here, where DatiDocumento is a complete type, as unique_ptr needs to delete it.
Documento::~Documento() = default;

Documento CaricaXML(std::string_view testo) {
    // An empty text is no error, while one of blanks alone is: it reaches Verifica and has no
    // root.
    if (testo.empty())
        return Documento();
    auto dati = std::make_unique<DatiDocumento>();
    // Stored before the checks, since the places in errors are counted in this copy.
    dati->testo.assign(testo);
    // pugixml would take a NUL for the end of the text and silently drop the rest.
    if (const std::size_t nul = testo.find('\0'); nul != std::string_view::npos)
        throw ErroreXML("carattere nullo", dati->PosizioneDi(nul));
    const pugi::xml_parse_result esito =
        dati->albero.load_buffer(testo.data(), testo.size(), Opzioni, pugi::encoding_utf8);
    if (!esito) {
        const auto offset = static_cast<std::size_t>(esito.offset);
        // pugixml reports an element left open at the end as a mismatch on the last byte.
        if (esito.status == pugi::status_end_element_mismatch && offset + 1 >= testo.size())
            throw ErroreXML("il testo finisce con elementi ancora aperti",
                            dati->PosizioneDi(testo.size()));
        throw ErroreXML(Descrizione(esito.status), dati->PosizioneDi(offset));
    }
    Verifica(*dati);
    return Documento(std::move(dati));
}

} // namespace teliera::nodux
