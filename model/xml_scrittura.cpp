// The writer of the note XML: one line, no attributes, the three character escapes.

#include "accoda.h"

#include <teliera/cammino.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>

#include <string_view>

namespace teliera {

namespace {

void AccodaTesto(std::string& out, std::string_view testo) {
    std::size_t da = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        std::string_view escape;
        switch (testo[i]) {
        case '&':
            escape = "&amp;";
            break;
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        default:
            continue;
        }
        out.append(testo, da, i - da);
        out += escape;
        da = i + 1;
    }
    out.append(testo, da);
}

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
    ScriviXML(out, padre_.expired());
}

void Gruppo::ScriviXML(std::string& out, bool radice) const {
    // Items are written as nested whatever their own back link says, so the document stays
    // one document even for a group whose back link points elsewhere. A group without items
    // writes nothing.
    Cammino<> c(*this);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        const bool nota = radice && c.Livello() == 0;
        if (passo == PassoCammino::Entra) {
            const Gruppo& g = c.Attuale();
            if (g.elementi_.size() == 0) {
                c.Salta();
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
            out += nota ? "</Nota>" : "</Gruppo>";
        }
    }
}

std::string Gruppo::ToXML() const {
    std::string out;
    ScriviXML(out);
    return out;
}

} // namespace teliera
