#pragma once

#include <teliera/nodux_export.h>

#include <teliera/nodux/nodo.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera::nodux {

/// How a reader takes the bytes it is given.
enum class Codifica {
    /// Bytes as stored in a file: UTF-8, or UTF-16 by byte order mark, or the encoding that the
    /// XML declaration names (UTF-8, UTF-16, ISO-8859-1, windows-1252); any other is refused.
    Dichiarata,
    /// Characters already decoded, handed over as UTF-8: a declaration is not looked at.
    UTF8,
};

/// A pull reader of one XML document: each call to Prossimo() gives the next start tag, text
/// or end tag in document order, checking the document as it goes; comments, processing
/// instructions, the XML declaration and the document type are passed over. No tree is built,
/// so a document of any size and depth is read in memory proportional to its nesting.
///
/// Every fault of the text raises ErroreXML with its line and column: malformed markup, a
/// character that its encoding does not allow, an entity other than the five of XML, a
/// character reference to no character. Faults of the document's shape (a second root
/// element, text beside the root, no root at all) are raised at the end, after the whole text
/// was found well-formed, so the first fault of the markup is always the one reported.
class TELIERA_NODUX_EXPORT LettoreXML {
public:
    /// What Prossimo() met.
    enum class Evento {
        Apertura, ///< a start tag, or the whole of an empty-element tag (its Chiusura follows)
        Testo,    ///< a run of text or a CDATA section
        Chiusura, ///< an end tag
        Fine,     ///< the end of the document
    };

    /// A reader over `byte`, which must outlive it. Raises ErroreXML for bytes that do not
    /// decode, or an encoding that is not read.
    explicit LettoreXML(std::string_view byte, Codifica codifica = Codifica::Dichiarata);

    // The views it hands out point into its own decoded text.
    LettoreXML(const LettoreXML&) = delete;
    LettoreXML& operator=(const LettoreXML&) = delete;

    /// The next event. After Fine, Fine again.
    Evento Prossimo();

    /// The element's name, as written, for Apertura and Chiusura; it lives as long as the
    /// reader.
    std::string_view Nome() const { return nome_; }

    /// The text of a Testo event, references resolved; valid until the next call.
    std::string_view Testo() const { return testo_; }

    /// The attributes of the start tag of an Apertura event, in document order; none for any
    /// other event. Valid until the next call.
    const std::vector<Attributo>& Attributi() const;

    /// Whether the Testo event is a CDATA section.
    bool CDATA() const { return cdata_; }

    /// Where the event's node begins in the decoded text: the "<" of a tag, the first
    /// character of a text.
    std::size_t Offset() const { return offset_; }

    /// The elements open after the event (an Apertura counts its own element).
    std::size_t Profondita() const { return profondita_; }

    /// The decoded text, UTF-8.
    std::string_view TestoIntero() const { return sorgente_; }

    /// The line and column of the character at `offset` of the decoded text.
    Posizione PosizioneDi(std::size_t offset) const;

private:
    [[noreturn]] void Fallisce(std::string_view cosa, const char* dove) const;
    void Rinvia(std::string_view cosa, const char* dove);
    Evento Finisce(); // at the end of the text
    Evento LeggiTesto();
    [[gnu::noinline]] Evento TestoConRiferimenti(const char* inizio, const char* e); // at "&"
    Evento LeggiApertura();
    // The tags other than the common ones, kept apart so that reading those needs no frame.
    [[gnu::noinline]] Evento AperturaGenerale(const char* lt, const char* fineNome);
    void ApreRadice(std::string_view nome, const char* lt); // a root element, or a second one
    const char* FineApertura(const char* q); // past the tag's attributes and its ">" or "/>"
    Evento LeggiChiusura();
    [[gnu::noinline]] Evento ChiusuraGenerale(const char* lt, const char* inizioNome);
    bool LeggiSpeciale(); // "<!" and "<?"; true for a CDATA section
    void Riferimento(const char*& p, const char* fine, std::string& out) const;
    const char* Nome(const char* p) const;

    std::string decodificato_; // the text as UTF-8, when the bytes were in another encoding
    std::string_view sorgente_;
    const char* p_;
    const char* fine_;
    std::string_view nome_;
    std::string_view testo_;
    std::string riferimenti_; // a text whose references were resolved
    std::vector<Attributo> attributi_;
    std::size_t attributiDi_ = SIZE_MAX; // the offset of the tag attributi_ belongs to
    std::size_t offset_ = 0;
    bool cdata_ = false;
    bool chiudiVuoto_ = false; // an empty-element tag still owes its Chiusura
    bool radice_ = false;
    std::vector<std::string_view> aperti_; // the names of the open elements: the first
    std::size_t profondita_ = 0;           // profondita_ of them, the rest room to go deeper
    struct Rinviato {
        std::string cosa;
        std::size_t offset;
    };
    std::optional<Rinviato> rinviato_;
};

} // namespace teliera::nodux
