// The writer of the note XML: one line, no attributes, the three character escapes.

#include "accoda.h"
#include "filati_xml.h"

#include <teliera/cammino.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>

#include <string_view>

namespace teliera {

// A carriage return is written as a reference since a reader turns a bare one into a line
// feed; U+FFFD stands for what no XML file can hold, so that every note written is well-formed
// whatever a host put into its texts.
void AccodaTesto(std::string& out, std::string_view testo) {
    static constexpr std::string_view Sostituto = "\xEF\xBF\xBD";
    std::size_t da = 0;
    for (std::size_t i = 0; i < testo.size();) {
        const auto c = static_cast<unsigned char>(testo[i]);
        std::string_view escape;
        std::size_t lunghezza = 1;
        if (c >= 0x80) {
            const CodePoint cp = LeggiUTF8(testo, i);
            if (cp.byte != 0 && cp.valore != 0xFFFE && cp.valore != 0xFFFF) {
                i += cp.byte;
                continue;
            }
            escape = Sostituto;
            lunghezza = cp.byte ? cp.byte : 1;
        } else if (c == '&') {
            escape = "&amp;";
        } else if (c == '<') {
            escape = "&lt;";
        } else if (c == '>') {
            escape = "&gt;";
        } else if (c == '\r') {
            escape = "&#13;";
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            escape = Sostituto;
        } else {
            ++i;
            continue;
        }
        out.append(testo, da, i - da);
        out += escape;
        i += lunghezza;
        da = i;
    }
    out.append(testo, da);
}

namespace {

void AccodaElemento(std::string& out, std::string_view apertura, std::string_view testo,
                    std::string_view chiusura) {
    out += apertura;
    AccodaTesto(out, testo);
    out += chiusura;
}

} // namespace

void Filo::ScriviXML(std::string& out) const {
    if (SoloBlank(colore_))
        return;
    AccodaElemento(out, "<Filo><CodiceFilato>", colore_, "</CodiceFilato>");
    if (numero_ > 1) {
        out += "<NumeroFili>";
        AccodaIntero(out, numero_);
        out += "</NumeroFili>";
    }
    out += "</Filo>";
}

std::string Filo::ToXML() const {
    std::string out;
    ScriviXML(out);
    return out;
}

void Gruppo::ScriviXML(std::string& out) const {
    ScriviXML(out, padre_.expired(), 0, nullptr);
}

void Gruppo::ScriviXML(const std::function<void(std::string_view)>& scrivi,
                       std::size_t pezzo) const {
    std::string out;
    out.reserve(pezzo + 256);
    ScriviXML(out, padre_.expired(), pezzo, &scrivi);
    if (!out.empty())
        scrivi(out);
}

void Gruppo::ScriviXML(std::string& out, bool radice, std::size_t pezzo,
                       const std::function<void(std::string_view)>* scrivi) const {
    // Items are written as nested whatever their own back link says, so the document stays
    // one document even for a group whose back link points elsewhere. A group without items
    // writes nothing.
    Cammino<> c(*this);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        const bool nota = radice && c.Livello() == 0;
        if (passo == PassoCammino::Entra) {
            const Gruppo& g = c.Attuale();
            if (g.elementi_.size() == 0 && !(nota && HaDatiNota(g))) {
                c.Scavalca();
            } else if (nota) {
                out += "<?xml version=\"1.0\"?><Nota>";
                if (!g.commento_.empty())
                    AccodaElemento(out, "<Commento>", g.commento_, "</Commento>");
                if (!g.disposizione_.empty())
                    AccodaElemento(out, "<Disposizione>", g.disposizione_, "</Disposizione>");
            } else {
                out += "<Gruppo><Ripetizioni>";
                AccodaIntero(out, g.ripetizione_);
                out += "</Ripetizioni>";
                if (!g.descrizione_.empty())
                    AccodaElemento(out, "<Descrizione>", g.descrizione_, "</Descrizione>");
            }
        } else if (passo == PassoCammino::Filo) {
            c.FiloAttuale()->ScriviXML(out);
        } else if (passo == PassoCammino::Esce) {
            if (nota)
                AccodaDatiNota(out, c.Attuale());
            out += nota ? "</Nota>" : "</Gruppo>";
        }
        if (scrivi && !out.empty() && out.size() >= pezzo) {
            (*scrivi)(out);
            out.clear();
        }
    }
}

std::string Gruppo::ToXML() const {
    std::string out;
    ScriviXML(out);
    return out;
}

} // namespace teliera
