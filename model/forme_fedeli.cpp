// Whether a note's XML or NODUX reads back to the same note, and the XML that does.

#include "accoda.h"

#include <teliera/cammino.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/forme_fedeli.h>
#include <teliera/gruppo.h>
#include <teliera/testo.h>

#include <string>

namespace teliera {

namespace {

enum class Forma { XML, NODUX };

// What a walk keeps of each group: the row its first entry stands on, whether its content,
// once, adds threads to the expansion, and whether the XML writes any of its items.
struct Livello {
    std::size_t riga = 0;
    bool fili = false;
    bool scritto = false;
};

std::string Voce(std::size_t riga, const Filo& f) {
    return "la voce " + std::to_string(riga) + " (" + std::to_string(f.Numero()) + " di " +
           TestoCitato(f.Colore()) + ")";
}

// Whether every character of `s` is one an XML file can hold, so the writer keeps it as it is.
bool TestoXML(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const CodePoint c = LeggiUTF8(s, i);
        if (c.byte == 0 ||
            (c.valore < 0x20 && c.valore != '\t' && c.valore != '\n' && c.valore != '\r') ||
            c.valore == 0xFFFE || c.valore == 0xFFFF)
            return false;
        i += c.byte;
    }
    return true;
}

void VerificaFilo(const Filo& f, std::size_t riga, Forma forma) {
    const std::string& colore = f.Colore();
    const char* nome = forma == Forma::XML ? "l'XML" : "la NODUX";
    if (SoloBlank(colore)) {
        if (!colore.empty() && f.Numero() > 0)
            throw Errore(Voce(riga, f) + ": " + nome +
                         " non scrive un colore di soli spazi, e quei fili andrebbero persi");
        return;
    }
    if (forma == Forma::XML) {
        if (f.Numero() < 1)
            throw Errore(Voce(riga, f) + ": l'XML non scrive un numero di fili sotto 1 e la " +
                         "rileggerebbe come 1 filo");
        if (!TestoXML(colore))
            throw Errore(Voce(riga, f) +
                         ": il colore ha un carattere che nessun file XML puo' contenere");
    } else if (!UnColore(colore)) {
        throw Errore(Voce(riga, f) + (ContaCaratteri(colore) > 1
                                          ? ": il colore ha piu' di un carattere, e la NODUX "
                                            "lo rileggerebbe come piu' voci"
                                          : ": il colore e' un carattere che la NODUX non "
                                            "scrive come colore"));
    }
}

void Verifica(const Gruppo& nota, Forma forma) {
    Cammino<Livello> c(nota);
    std::size_t righe = 0;
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza()) {
        if (passo == PassoCammino::Entra) {
            c.Dati().riga = righe + 1;
            if (c.Attuale().Dimensione() != 0)
                c.DatiSopra().scritto = true;
        } else if (passo == PassoCammino::Filo) {
            const Filo& f = *c.FiloAttuale();
            VerificaFilo(f, ++righe, forma);
            c.Dati().fili = c.Dati().fili || (f.Numero() > 0 && !f.Colore().empty());
            c.Dati().scritto = c.Dati().scritto || !SoloBlank(f.Colore());
        } else if (passo == PassoCammino::Esce) {
            const Gruppo& g = c.Attuale();
            const Livello dati = c.Dati();
            // Read back, a group whose items the XML leaves all out is empty, and NODUX writes
            // no "()*n" for it.
            if (forma == Forma::XML && c.Livello() > 0 && g.Dimensione() != 0 && !dati.scritto &&
                g.Ripetizione() > 1)
                throw Errore("il gruppo che comincia alla voce " + std::to_string(dati.riga) +
                             " non ha voci che l'XML scriva, e si rileggerebbe vuoto");
            if (!dati.fili)
                continue;
            const std::string volte = std::to_string(g.Ripetizione());
            if (c.Livello() == 0 && g.Ripetizione() != 1)
                throw Errore("la nota e' ripetuta " + volte + " volte, e " +
                             (forma == Forma::XML ? "l'XML" : "la NODUX") +
                             " non scrive la ripetizione della nota");
            // The XML keeps every repeat; NODUX writes one below 2 inline.
            if (forma == Forma::NODUX && g.Ripetizione() < 1)
                throw Errore("il gruppo che comincia alla voce " + std::to_string(dati.riga) +
                             " e' ripetuto " + volte + " volte: la NODUX lo scrive senza " +
                             "ripetizione, e i suoi fili conterebbero una volta");
            if (g.Ripetizione() >= 1 && c.Livello() > 0)
                c.DatiSopra().fili = true;
        }
    }
}

} // namespace

void VerificaXMLFedele(const Gruppo& nota) {
    Verifica(nota, Forma::XML);
}

void VerificaNODUXFedele(const Gruppo& nota) {
    Verifica(nota, Forma::NODUX);
}

void ScriviXMLFedele(const Gruppo& nota, const std::function<void(std::string_view)>& scrivi) {
    if (nota.Dimensione() != 0 || (nota.Commento().empty() && nota.Disposizione().empty())) {
        nota.ScriviXML(scrivi);
        return;
    }
    // No items: ScriviXML writes no document, and the texts would be lost.
    std::string out = "<?xml version=\"1.0\"?><Nota>";
    if (!nota.Commento().empty()) {
        out += "<Commento>";
        AccodaTesto(out, nota.Commento());
        out += "</Commento>";
    }
    if (!nota.Disposizione().empty()) {
        out += "<Disposizione>";
        AccodaTesto(out, nota.Disposizione());
        out += "</Disposizione>";
    }
    scrivi(out + "</Nota>");
}

} // namespace teliera
