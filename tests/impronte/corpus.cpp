#include "corpus.h"

#include "nota_helpers.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/xml.h>

#include <QFile>

#include <cstdint>
#include <functional>
#include <random>

namespace test {

namespace {

using teliera::Gruppo;
using teliera::GruppoPtr;

teliera::GruppoPtr LeggiEsempio(const char* nome) {
    QFile f(QStringLiteral(TELIERA_ESEMPI "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    return teliera::LeggiNota(f.readAll().toStdString());
}

GruppoPtr Descritto(GruppoPtr g, std::string descrizione) {
    g->SetDescrizione(std::move(descrizione));
    return g;
}

// The first group found at depth 2 or more, so that groups above it print too.
GruppoPtr BaseProfonda(const Gruppo& g, int profondita = 0) {
    for (const teliera::Elemento& e : g) {
        const auto* s = std::get_if<GruppoPtr>(&e);
        if (!s)
            continue;
        if (profondita >= 1)
            return *s;
        if (GruppoPtr b = BaseProfonda(**s, profondita + 1))
            return b;
    }
    return nullptr;
}

// The shapes of the hand-built tests of the diagram and of the printout.
std::vector<NotaDelCorpus> Fissi() {
    std::vector<NotaDelCorpus> out;
    auto aggiungi = [&](std::string nome, GruppoPtr nota) {
        GruppoPtr base = BaseProfonda(*nota);
        out.push_back({std::move(nome), std::move(nota), std::move(base)});
    };
    aggiungi("vuota", Gruppo::Nuovo());
    aggiungi("tre-fili", G(1, {F(12, "A"), F(3, "B"), F(100, "C")}));
    aggiungi("gruppo-di-un-filo", G(1, {Descritto(G(3, {F(12, "A")}), "tre volte")}));
    aggiungi("ripetizione-uno", G(1, {G(1, {F(1, "A"), F(2, "B")}), G(0, {F(3, "C")}),
                                      G(-2, {F(1, "A"), F(2, "B")})}));
    auto interno = Descritto(G(2, {F(1, "B"), F(1, "C")}), "interno");
    aggiungi("annidati-stesso-filo", G(1, {Descritto(G(4, {F(1, "A"), interno}), "esterno")}));
    aggiungi("esempio-stampa",
             G(1, {F(1, "A"), Descritto(G(3, {F(2, "B"), F(3, "C")}), "tre"), F(4, "D")}));
    aggiungi("gruppo-vuoto", G(1, {F(1, "A"), G(5, {}), G(2, {G(3, {})}), F(2, "B")}));
    aggiungi("icona-errore", G(1, {F(0, ""), F(4, "A"), G(2, {F(0, ""), F(-3, "")})}));
    return out;
}

// A random note: depth, empty groups, repeat 1 and others, descriptions of one and of several
// lines, long labels, entries whose label cannot be made, and now and then a group that stands
// in two places or back links that loop.
class Generatore {
public:
    explicit Generatore(uint32_t seme) : rng_(seme) {}

    GruppoPtr Nota() {
        gruppi_.clear();
        GruppoPtr nota = Gruppo::Nuovo();
        Riempi(*nota, 0);
        if (!gruppi_.empty() && Tra(0, 5) == 0)
            Condividi(nota);
        if (gruppi_.size() >= 2 && Tra(0, 7) == 0)
            AnnodaRitorni();
        return nota;
    }

private:
    // Fully defined by the standard, unlike the library's distributions.
    int Tra(int da, int a) { return da + static_cast<int>(rng_() % uint32_t(a - da + 1)); }

    void Riempi(Gruppo& g, int profondita) {
        const int elementi = profondita == 0 ? Tra(1, 16) : Tra(0, 5);
        for (int k = 0; k < elementi; ++k) {
            if (profondita < 6 && Tra(0, 2 + profondita) == 0)
                g.Aggiungi(Sottogruppo(profondita + 1));
            else
                g.Aggiungi(Filo());
        }
    }

    GruppoPtr Sottogruppo(int profondita) {
        static const int16_t ripetizioni[] = {1, 1, 0, -1, 2, 3, 4, 10, 120, 9999};
        GruppoPtr g = Gruppo::Nuovo();
        g->SetRipetizione(ripetizioni[Tra(0, 9)]);
        g->SetDescrizione(Descrizione());
        Riempi(*g, profondita);
        gruppi_.push_back(g);
        return g;
    }

    teliera::FiloPtr Filo() {
        static const char* colori[] = {"A", "B", "C", "D", "E", "F", "", "AB", "GIALLOPAGLIERINO"};
        static const int numeri[] = {1, 2, 7, 12, 48, 100, 999, 0, -3, 32767};
        auto f = F(numeri[Tra(0, 9)], colori[Tra(0, 8)]);
        if (Tra(0, 9) == 0)
            f->SetDescrizione("filo descritto");
        return f;
    }

    std::string Descrizione() {
        switch (Tra(0, 7)) {
        case 0:
            return "fascia";
        case 1:
            return "bordo\ncentro\r\nfondo";
        case 2:
            return "una descrizione lunga che passa ben oltre la larghezza di qualunque colonna";
        default:
            return "";
        }
    }

    // A group added to a second group: the back link names the last, the drawing its place.
    void Condividi(const GruppoPtr& nota) {
        const GruppoPtr& g = gruppi_[std::size_t(Tra(0, int(gruppi_.size()) - 1))];
        if (!nota->Aggiungi(g) && gruppi_.size() > 1)
            gruppi_.front()->Aggiungi(g);
    }

    // Two groups whose back links name each other.
    void AnnodaRitorni() {
        const GruppoPtr& a = gruppi_[0];
        const GruppoPtr& b = gruppi_[1];
        a->SetPadre(b);
        b->SetPadre(a);
    }

    std::mt19937 rng_;
    std::vector<GruppoPtr> gruppi_;
};

} // namespace

std::vector<NotaDelCorpus> Esempi() {
    std::vector<NotaDelCorpus> out;
    for (const char* nome : {"ordito.xml", "trama.xml"}) {
        GruppoPtr nota = LeggiEsempio(nome);
        GruppoPtr base = nota ? BaseProfonda(*nota) : nullptr;
        out.push_back({std::string("esempio-") + nome, std::move(nota), std::move(base)});
    }
    return out;
}

std::vector<NotaDelCorpus> Corpus() {
    std::vector<NotaDelCorpus> out = Esempi();
    for (NotaDelCorpus& n : Fissi())
        out.push_back(std::move(n));
    Generatore generatore(20270105);
    for (int k = 0; k < 150; ++k) {
        GruppoPtr nota = generatore.Nota();
        GruppoPtr base = BaseProfonda(*nota);
        out.push_back({"casuale-" + std::to_string(k), std::move(nota), std::move(base)});
    }
    return out;
}

} // namespace test
