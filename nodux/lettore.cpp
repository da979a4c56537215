/*
 * Reads XML one event at a time in a single pass over UTF-8 text. Prossimo looks at the byte under
 * `p_` and hands over to the method for text, start tag, end tag or special markup, which moves
 * `p_` past what it read and leaves name, text and offset in members. `aperti_` and `profondita_`
 * track the open elements, against which end tags are checked. Malformed markup raises at once,
 * while content outside the root or a second root is noted by Rinvia and raised by Finisce. Names,
 * and texts without references, are views into `sorgente_`.
 */
#include "codifica.h"
#include "ricerche.h"

#include <teliera/nodux/documento.h>
#include <teliera/nodux/lettore.h>
#include <teliera/testo.h>

#include <cstdint>
#include <cstring>

namespace teliera::nodux {

namespace {

// True for an empty text as well.
bool SoloSpazi(std::string_view s) {
    for (const char c : s)
        if (!Spazio(c))
            return false;
    return true;
}

const char* Cerca(const char* p, const char* fine, std::string_view cosa) {
    const std::string_view resto(p, static_cast<std::size_t>(fine - p));
    const std::size_t i = resto.find(cosa);
    return i == std::string_view::npos ? nullptr : p + i;
}

// The characters that an XML document may hold.
bool CarattereXML(uint32_t c) {
    // Used for numeric references: it refuses "&#0;", and "&#xD800;" because a surrogate is no
    // character by itself.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A reference quoted in a message: up to its ";", cut short.
std::string Citato(const char* p, const char* fine) {
    const char* q = p;
    // At most 16 bytes, the "&" included, plus the ";" if it comes next: "&pippo;" is quoted
    // whole, "&a b" as "&a".
    while (q < fine && q - p < 16 && *q != ';' && *q != '<' && !Spazio(*q))
        ++q;
    if (q < fine && *q == ';')
        ++q;
    return std::string(p, q);
}

} // namespace

// InUTF8 writes into `decodificato_` while `sorgente_` is being initialised, and `p_` and `fine_`
// are taken from `sorgente_`; members are initialised in the order of their declaration, which
// must therefore be this one. The caller's bytes must outlive the reader when they are used
// undecoded.
LettoreXML::LettoreXML(std::string_view byte, Codifica codifica)
    : sorgente_(InUTF8(byte, codifica, decodificato_)), p_(sorgente_.data()),
      fine_(sorgente_.data() + sorgente_.size()) {}

Posizione LettoreXML::PosizioneDi(std::size_t offset) const {
    return PosizioneNelTesto(sorgente_, offset);
}

// `dove` must point into `sorgente_` or at its end. The place is computed only here, so reading
// without errors does not pay for counting lines.
void LettoreXML::Fallisce(std::string_view cosa, const char* dove) const {
    throw ErroreXML(std::string(cosa),
                    PosizioneDi(static_cast<std::size_t>(dove - sorgente_.data())));
}

// Only the first problem is kept, so Finisce reports the earliest one in the text.
void LettoreXML::Rinvia(std::string_view cosa, const char* dove) {
    if (!rinviato_)
        rinviato_ = Rinviato{std::string(cosa), static_cast<std::size_t>(dove - sorgente_.data())};
}

inline const char* LettoreXML::Nome(const char* p) const {
    return FineNome(p, fine_);
}

// Appends the character to `out` and moves `p` past the ";". `fine` bounds the reference: the next
// "<" in a text, the closing quote in an attribute value.
void LettoreXML::Riferimento(const char*& p, const char* fine, std::string& out) const {
    const char* e = p; // at the "&"
    const char* q = p + 1;
    if (q < fine && *q == '#') {
        ++q;
        const bool esadecimale = q < fine && *q == 'x';
        if (esadecimale)
            ++q;
        uint32_t c = 0;
        const char* cifre = q;
        // Eight digits at most, so `c` cannot overflow: FFFFFFFF still fits in 32 bits. A ninth
        // digit is left where ";" is expected and the reference is refused. "&#xE8;" gives 14 * 16
        // + 8 = 232, the character "è".
        for (; q < fine && q - cifre < 8; ++q) {
            const int v = esadecimale ? CifraEsadecimale(*q) : CifraASCII(*q) ? *q - '0' : -1;
            if (v < 0)
                break;
            c = c * (esadecimale ? 16 : 10) + static_cast<uint32_t>(v);
        }
        if (q == cifre || q >= fine || *q != ';' || !CarattereXML(c))
            Fallisce("riferimento a un carattere non valido: " + Citato(e, fine), e);
        ScriviUTF8(out, c);
        p = q + 1;
        return;
    }
    const char* fineNome = q < fine && InizioNome(*q) ? Nome(q) : q;
    // Nome runs up to `fine_`, not `fine`, so its result is compared with `fine` before the ";" is
    // looked at.
    if (fineNome == q || fineNome >= fine || *fineNome != ';')
        Fallisce("'&' che non apre un riferimento (si scrive &amp;)", e);
    const std::string_view nome(q, static_cast<std::size_t>(fineNome - q));
    if (nome == "amp")
        out += '&';
    else if (nome == "lt")
        out += '<';
    else if (nome == "gt")
        out += '>';
    else if (nome == "quot")
        out += '"';
    else if (nome == "apos")
        out += '\'';
    else
        Fallisce("entita' sconosciuta " + Citato(e, fine) +
                     ": si leggono solo &amp; &lt; &gt; &quot; &apos; e i riferimenti a caratteri",
                 e);
    p = fineNome + 1;
}

LettoreXML::Evento LettoreXML::Prossimo() {
    // An element written as "<a/>" gives two events: FineApertura sets the flag while reading the
    // tag, and the next call ends the element here without moving `p_`.
    if (chiudiVuoto_) {
        chiudiVuoto_ = false;
        --profondita_;
        return Evento::Chiusura; // the name and place of the Apertura stay
    }
    for (;;) {
        if (p_ == fine_)
            return Finisce();
        if (*p_ != '<')
            return LeggiTesto();
        // Guards p_[1] below, and p_ + 1 in the methods called from here on.
        if (p_ + 1 == fine_)
            Fallisce("marcatore non riconosciuto", fine_);
        const char c = p_[1];
        if (InizioNome(c))
            return LeggiApertura();
        if (c == '/')
            return LeggiChiusura();
        if (c != '!' && c != '?')
            Fallisce("marcatore non riconosciuto", p_ + 1);
        // False means that a comment, an instruction or a document type was passed over with no
        // event, so the loop goes on with what follows it.
        if (LeggiSpeciale())
            return Evento::Testo;
    }
}

LettoreXML::Evento LettoreXML::Finisce() {
    if (profondita_ != 0)
        Fallisce("il testo finisce con elementi ancora aperti", fine_);
    // Cleared before raising, so that a further call goes on to the next check. For the text
    // "ciao" the first call at the end reports text outside the root, the second the lack of a
    // root, the third returns Fine.
    if (rinviato_) {
        const Rinviato r = *rinviato_;
        rinviato_.reset();
        throw ErroreXML(r.cosa, PosizioneDi(r.offset));
    }
    if (!radice_) {
        radice_ = true; // raised once
        Fallisce(SoloSpazi(sorgente_) ? "nessun elemento radice: il testo ha solo spazi"
                                      : "nessun elemento radice",
                 fine_);
    }
    return Evento::Fine;
}

LettoreXML::Evento LettoreXML::LeggiTesto() {
    const char* inizio = p_;
    const char* fine = FineTesto(p_, fine_);
    // With no reference before the next markup the text can stay a view of the source; otherwise
    // it has to be rebuilt in a buffer.
    if (fine != fine_ && *fine == '&')
        return TestoConRiferimenti(inizio, fine);
    testo_ = std::string_view(inizio, static_cast<std::size_t>(fine - inizio));
    cdata_ = false;
    offset_ = static_cast<std::size_t>(inizio - sorgente_.data());
    p_ = fine;
    // Blanks around the root are still returned as Testo; only other text is an error, raised at
    // the end.
    if (profondita_ == 0 && !SoloSpazi(testo_))
        Rinvia("testo fuori dall'elemento radice", inizio);
    return Evento::Testo;
}

LettoreXML::Evento LettoreXML::TestoConRiferimenti(const char* inizio, const char* e) {
    const auto* lt =
        static_cast<const char*>(std::memchr(e, '<', static_cast<std::size_t>(fine_ - e)));
    const char* fine = lt ? lt : fine_;
    // The buffer is reused, so the view left in `testo_` holds only until the next text with
    // references is read.
    riferimenti_.assign(inizio, e);
    // Copies the stretches between references whole; Riferimento moves `q` past each reference by
    // itself.
    for (const char* q = e; q < fine;) {
        if (*q == '&') {
            Riferimento(q, fine, riferimenti_);
            continue;
        }
        const auto* prossimo =
            static_cast<const char*>(std::memchr(q, '&', static_cast<std::size_t>(fine - q)));
        const char* fino = prossimo ? prossimo : fine;
        riferimenti_.append(q, fino);
        q = fino;
    }
    testo_ = riferimenti_;
    cdata_ = false;
    offset_ = static_cast<std::size_t>(inizio - sorgente_.data());
    p_ = fine;
    // Judged on the source, not on the resolved text: "&#32;" outside the root counts as content
    // though it stands for a blank.
    if (profondita_ == 0 &&
        !SoloSpazi(std::string_view(inizio, static_cast<std::size_t>(fine - inizio))))
        Rinvia("testo fuori dall'elemento radice", inizio);
    return Evento::Testo;
}

LettoreXML::Evento LettoreXML::LeggiApertura() {
    const char* lt = p_;
    const char* fineNome = Nome(lt + 1);
    // Kept from a local: read back from the member, the name would wait on its own two stores.
    const std::string_view nome(lt + 1, static_cast<std::size_t>(fineNome - lt - 1));
    // The common tag: no attributes, inside the root, at a depth the stack has room for.
    if (fineNome < fine_ && *fineNome == '>' && profondita_ != 0 && profondita_ < aperti_.size()) {
        aperti_[profondita_++] = nome;
        nome_ = nome;
        offset_ = static_cast<std::size_t>(lt - sorgente_.data());
        p_ = fineNome + 1;
        return Evento::Apertura;
    }
    return AperturaGenerale(lt, fineNome);
}

LettoreXML::Evento LettoreXML::AperturaGenerale(const char* lt, const char* fineNome) {
    const std::string_view nome(lt + 1, static_cast<std::size_t>(fineNome - lt - 1));
    attributi_.clear();
    attributiDi_ = static_cast<std::size_t>(lt - sorgente_.data());
    // The whole tag is read before any depth or name changes, so a malformed second root fails as
    // a bad tag and not as a second root.
    const char* q = fineNome < fine_ && *fineNome == '>' ? fineNome + 1 : FineApertura(fineNome);
    // Must come before `profondita_` grows, since depth 0 is what marks a root.
    if (profondita_ == 0)
        ApreRadice(nome, lt);
    if (profondita_ == aperti_.size())
        aperti_.push_back(nome);
    else
        aperti_[profondita_] = nome;
    ++profondita_;
    nome_ = nome;
    offset_ = static_cast<std::size_t>(lt - sorgente_.data());
    p_ = q;
    return Evento::Apertura;
}

void LettoreXML::ApreRadice(std::string_view nome, const char* lt) {
    if (radice_)
        Rinvia("un secondo elemento radice <" + std::string(nome) + ">", lt);
    radice_ = true;
}

// Reads attributes from the end of the tag name and returns the place after ">", filling
// `attributi_` on the way.
const char* LettoreXML::FineApertura(const char* q) {
    for (;;) {
        const char* primaDegliSpazi = q;
        while (q < fine_ && Spazio(*q))
            ++q;
        if (q == fine_)
            Fallisce("tag di apertura non valido", q);
        if (*q == '>')
            return q + 1;
        if (*q == '/') {
            if (q + 1 == fine_ || q[1] != '>')
                Fallisce("tag di apertura non valido", q);
            chiudiVuoto_ = true;
            return q + 2;
        }
        // An attribute needs a blank before it: `a="1"b="2"` is refused, whereas "/" and ">" may
        // follow directly.
        if (q == primaDegliSpazi || !InizioNome(*q))
            Fallisce("tag di apertura non valido", q);
        Attributo& attributo = attributi_.emplace_back();
        attributo.offset = static_cast<std::size_t>(q - sorgente_.data());
        const char* inizioNome = q;
        q = Nome(q);
        attributo.nome = std::string_view(inizioNome, static_cast<std::size_t>(q - inizioNome));
        while (q < fine_ && Spazio(*q))
            ++q;
        if (q == fine_ || *q != '=')
            Fallisce("attributo non valido", q);
        ++q;
        while (q < fine_ && Spazio(*q))
            ++q;
        if (q == fine_ || (*q != '"' && *q != '\''))
            Fallisce("attributo non valido", q);
        const char virgolette = *q++;
        // Only the same kind of quote closes the value, so the other kind may stand inside it.
        const char* chiude = static_cast<const char*>(
            std::memchr(q, virgolette, static_cast<std::size_t>(fine_ - q)));
        if (!chiude)
            Fallisce("attributo non valido", fine_);
        // Blanks are normalised only when written raw: a value of "a", CR LF, "b&#10;c" becomes "a
        // b", a real line feed, "c", because Riferimento appends its character as it is.
        for (const char* v = q; v < chiude;) {
            if (*v == '<')
                Fallisce("attributo non valido", v);
            if (*v == '&') {
                Riferimento(v, chiude, attributo.valore);
            } else if (*v == '\r' && v + 1 < chiude && v[1] == '\n') {
                ++v; // one line end, one blank
            } else {
                attributo.valore += *v == '\t' || *v == '\n' || *v == '\r' ? ' ' : *v;
                ++v;
            }
        }
        q = chiude + 1;
    }
}

const std::vector<Attributo>& LettoreXML::Attributi() const {
    static const std::vector<Attributo> Nessuno;
    // `attributi_` may still hold those of an earlier tag, since the short path of LeggiApertura
    // does not clear it; they are given only if they belong to the tag at `offset_`. The Chiusura
    // of "<a/>" keeps that offset, so it still shows the attributes.
    return attributiDi_ == offset_ && !attributi_.empty() ? attributi_ : Nessuno;
}

LettoreXML::Evento LettoreXML::LeggiChiusura() {
    const char* lt = p_;
    const char* inizioNome = p_ + 2;
    // The common end tag: the short name of the element open, right before ">".
    if (profondita_ != 0) {
        const std::string_view atteso = aperti_[profondita_ - 1];
        const char* q = inizioNome + atteso.size();
        // With more than 16 bytes left and a name of 16 at most, `q` stays inside the text and can
        // be read. Any tag that fails the test, such as "</a >" or one close to the end, goes to
        // ChiusuraGenerale, which decides whether it is an error.
        if (atteso.size() <= 16 && fine_ - inizioNome > 16 &&
            StessiByte(inizioNome, atteso.data(), atteso.size(), fine_) && *q == '>') {
            nome_ = atteso;
            --profondita_;
            offset_ = static_cast<std::size_t>(lt - sorgente_.data());
            p_ = q + 1;
            return Evento::Chiusura;
        }
    }
    return ChiusuraGenerale(lt, inizioNome);
}

LettoreXML::Evento LettoreXML::ChiusuraGenerale(const char* lt, const char* inizioNome) {
    // Only the name of the element open can follow.
    if (profondita_ == 0)
        Fallisce("il tag di chiusura non corrisponde a quello aperto", inizioNome);
    const std::string_view atteso = aperti_[profondita_ - 1];
    const char* q = inizioNome + atteso.size();
    // The length is compared first, so that no name is matched past the end. DelNome refuses
    // "</ab>" for an open "a", where the expected name is only a prefix.
    if (atteso.size() > static_cast<std::size_t>(fine_ - inizioNome) ||
        !StessiByte(inizioNome, atteso.data(), atteso.size(), fine_) || (q < fine_ && DelNome(*q)))
        Fallisce("il tag di chiusura non corrisponde a quello aperto", inizioNome);
    while (q < fine_ && Spazio(*q))
        ++q;
    if (q == fine_ || *q != '>')
        Fallisce("tag di chiusura non valido", q);
    nome_ = atteso;
    --profondita_;
    offset_ = static_cast<std::size_t>(lt - sorgente_.data());
    p_ = q + 1;
    return Evento::Chiusura;
}

// Returns true only for a CDATA section, the one kind that yields text; the others just move `p_`.
bool LettoreXML::LeggiSpeciale() {
    const char* lt = p_;
    const std::string_view resto(p_, static_cast<std::size_t>(fine_ - p_));
    if (resto.starts_with("<?")) {
        const char* fineNome = p_ + 2 < fine_ && InizioNome(p_[2]) ? Nome(p_ + 2) : p_ + 2;
        const char* chiude = Cerca(fineNome, fine_, "?>");
        // The name must be followed by a blank or by "?>" itself. The XML declaration passes here
        // as well, its encoding already dealt with by InUTF8.
        if (fineNome == p_ + 2 || !chiude || (chiude != fineNome && !Spazio(*fineNome)))
            Fallisce("dichiarazione o istruzione di elaborazione non valida", lt);
        p_ = chiude + 2;
        return false;
    }
    if (resto.starts_with("<!--")) {
        // Searched after the opening four characters, so that "<!-->" does not close itself with
        // its own dashes.
        const char* chiude = Cerca(p_ + 4, fine_, "-->");
        if (!chiude)
            Fallisce("commento non valido", fine_ - 1);
        p_ = chiude + 3;
        return false;
    }
    if (resto.starts_with("<![CDATA[")) {
        const char* inizio = p_ + 9;
        const char* chiude = Cerca(inizio, fine_, "]]>");
        if (!chiude)
            Fallisce("sezione CDATA non valida", fine_ - 1);
        // Unlike plain text, a section outside the root is an error even when it is blank or
        // empty.
        if (profondita_ == 0)
            Rinvia("testo fuori dall'elemento radice", lt);
        // Taken as it stands: "&amp;" in a section remains five characters.
        testo_ = std::string_view(inizio, static_cast<std::size_t>(chiude - inizio));
        cdata_ = true;
        offset_ = static_cast<std::size_t>(lt - sorgente_.data());
        p_ = chiude + 3;
        return true;
    }
    if (resto.starts_with("<!DOCTYPE")) {
        // Before the root only; its declarations are passed over with their quoted texts and
        // brackets, and none of its entities is read.
        if (radice_ || profondita_ != 0)
            Fallisce("dichiarazione del tipo di documento non valida", lt);
        int parentesi = 0;
        // In `<!DOCTYPE nota [<!ENTITY a "]>">]>` the quoted "]>" is jumped over, the ">" of the
        // entity is ignored at depth 1, "]" brings the depth back to 0 and the last ">" ends the
        // declaration.
        for (const char* q = p_ + 9; q < fine_; ++q) {
            if (*q == '"' || *q == '\'') {
                const auto* chiude = static_cast<const char*>(
                    std::memchr(q + 1, *q, static_cast<std::size_t>(fine_ - q - 1)));
                if (!chiude)
                    break;
                q = chiude;
            } else if (*q == '[') {
                ++parentesi;
            } else if (*q == ']') {
                --parentesi;
            } else if (*q == '>' && parentesi <= 0) {
                p_ = q + 1;
                return false;
            }
        }
        Fallisce("dichiarazione del tipo di documento non valida", lt);
    }
    Fallisce("marcatore non riconosciuto", p_ + 1);
}

} // namespace teliera::nodux
