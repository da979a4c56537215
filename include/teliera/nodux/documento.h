#pragma once

#include <teliera/nodux_export.h>

#include <teliera/errore_base.h>
#include <teliera/nodux/lettore.h>
#include <teliera/nodux/nodo.h>

#include <memory>
#include <string_view>

namespace teliera::nodux {

/// A text that is not a well-formed XML document. what() says what and where; Dove() gives
/// the place.
class TELIERA_NODUX_EXPORT ErroreXML : public Errore {
public:
    /// The fault `cosa` at `dove`; what() reads "XML non valido alla riga R, colonna C: cosa".
    ErroreXML(const std::string& cosa, Posizione dove);

    /// Where the fault lies in the text.
    Posizione Dove() const { return dove_; }

private:
    Posizione dove_;
};

/// A parsed XML document; as a Nodo it is the document node, whose children are the root
/// element and the blanks around it. Owns the nodes that its Nodo handles refer to.
class TELIERA_NODUX_EXPORT Documento : public Nodo {
public:
    /// The none document, as an empty text gives.
    Documento();

    /// Takes over the nodes of `altro`, which becomes none; handles into it stay valid.
    Documento(Documento&& altro) noexcept;

    /// Frees the nodes held so far and takes over those of `altro`, which becomes none.
    Documento& operator=(Documento&& altro) noexcept;

    /// Frees the nodes: every Nodo handle into them becomes invalid.
    ~Documento();

private:
    friend Documento CaricaXML(std::string_view testo, Codifica codifica);
    explicit Documento(std::unique_ptr<DatiDocumento> dati);

    std::unique_ptr<DatiDocumento> dati_;
};

/// Parses an XML text into a document: bytes as a file holds them, or (Codifica::UTF8) a text
/// already decoded; an empty text gives the none document. Raises ErroreXML, with the line and
/// column of the fault, for a text that is not well-formed or does not decode: nothing is
/// built from it.
TELIERA_NODUX_EXPORT Documento CaricaXML(std::string_view testo,
                                         Codifica codifica = Codifica::Dichiarata);

} // namespace teliera::nodux
