// Every walk of a note over the trees a host can make: each ends with its result or with Errore,
// never a crash; and the gatherings that would make a tree hold itself are refused.

#include "alberi_ostili.h"

#include <teliera/cammino.h>
#include <teliera/errore.h>
#include <teliera/lettura_nodux.h>
#include <teliera/xml.h>

#include <gtest/gtest.h>

using namespace teliera;
using test::F;
using test::G;

namespace {

std::size_t Profondita(const Gruppo& g) {
    std::size_t massima = 0;
    Cammino<> c(g);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza())
        massima = std::max(massima, c.Livello());
    return massima;
}

} // namespace

TEST(Cammini, OgniPercorsoFinisceSuOgniAlberoOstile) {
    for (const test::AlberoOstile& a : test::AlberiOstili()) {
        SCOPED_TRACE(a.nome);
        const Gruppo& nota = *a.radice;
        EXPECT_EQ(nota.Sequenza().size(), a.fili);
        ASSERT_TRUE(a.sviluppo);
        EXPECT_EQ(nota.LunghezzaSviluppo(), a.sviluppo->size());
        EXPECT_EQ(nota.Sviluppo(), *a.sviluppo);
        EXPECT_EQ(nota.Totali().Totale, a.sviluppo->size());
        EXPECT_FALSE(nota.Contiene(Gruppo::Nuovo().get()));

        // The NODUX round trip keeps the expansion.
        EXPECT_EQ(LeggiNODUX(nota.ToNODUX())->Sviluppo(), *a.sviluppo);
        // The XML is written whole; the reader takes it back unless it nests past its limit.
        const std::string xml = nota.ToXML();
        try {
            EXPECT_EQ(LeggiNota(xml)->Sviluppo(), *a.sviluppo);
        } catch (const Errore&) {
            EXPECT_GT(Profondita(nota), static_cast<std::size_t>(Gruppo::LimiteAnnidamento));
        }
    }
}

TEST(Cammini, UnGruppoInternoSenzaLegameRestaAnnidatoInNODUX) {
    auto interno = G(3, {F(1, "B")});
    auto nota = G(1, {F(1, "A"), interno});
    G(1, {interno}); // held last by a group that is gone at once
    ASSERT_EQ(interno->Padre(), nullptr);
    EXPECT_EQ(nota->ToNODUX(), "1A(1B)*3 ");
    // Written on its own, a group without a parent is the whole note.
    EXPECT_EQ(interno->ToNODUX(), "1B");
}

TEST(Cammini, UnaCatenaProfondaSiPercorreESiLibera) {
    // Built from the innermost out, as the readers do, and freed: neither may recurse.
    GruppoPtr g = G(2, {F(1, "Z")});
    for (int i = 0; i < 100000; ++i)
        g = G(1, {F(1, "A"), g});
    EXPECT_EQ(Profondita(*g), 100000u);
    EXPECT_EQ(g->Sviluppo(), std::string(100000, 'A') + "ZZ");
    EXPECT_EQ(g->ToNODUX().size(), 2 * 100000 + std::string("(1Z)*2 ").size());
    g.reset();
}

TEST(Cammini, RaccogliRifiutaUnGruppoGiaNellAlbero) {
    struct Caso {
        const char* nome;
        std::size_t da, a;
        bool ultimo; // the empty group of the last item, not of the first
    };
    // The note is (1A E)*2 1B (1C L): E and L empty groups deeper in it.
    for (const Caso& caso : {Caso{"dentro l'elemento raccolto", 1, 1, false},
                             Caso{"dentro un altro elemento", 2, 2, true},
                             Caso{"dentro uno dei raccolti", 1, 3, true}}) {
        SCOPED_TRACE(caso.nome);
        auto e = Gruppo::Nuovo(), l = Gruppo::Nuovo();
        auto nota = G(1, {G(2, {F(1, "A"), e}), F(1, "B"), G(1, {F(1, "C"), l})});
        const GruppoPtr nuovo = caso.ultimo ? l : e;
        const std::string prima = nota->ToNODUX();
        EXPECT_FALSE(nota->Raccogli(caso.da, caso.a, nuovo));
        EXPECT_EQ(nota->ToNODUX(), prima);
        EXPECT_EQ(nuovo->Dimensione(), 0u);
    }
    // A fresh empty group, or one standing in another tree, is taken.
    auto nota = G(1, {F(1, "A"), F(1, "B")});
    auto altrove = Gruppo::Nuovo();
    auto altra = G(1, {altrove});
    EXPECT_TRUE(nota->Raccogli(1, 2, altrove));
    EXPECT_EQ(nota->ToNODUX(), "1A1B");
}

TEST(Cammini, PosizioniDeiTastiDopoInserimentiInMezzo) {
    // A large group grown at both ends and in the middle, by position and by key, against a
    // plain list of the same objects.
    auto g = Gruppo::Nuovo();
    std::vector<FiloPtr> attesi;
    for (int i = 0; i < 400; ++i) {
        FiloPtr f = F(1, "A");
        const std::size_t n = attesi.size();
        if (n == 0 || i % 4 == 0) {
            ASSERT_TRUE(g->Aggiungi(f));
            attesi.push_back(f);
        } else if (i % 4 == 1) {
            ASSERT_TRUE(g->Aggiungi(f, std::nullopt, ChiaveID(attesi.back()->ID())));
            attesi.push_back(f);
        } else if (i % 4 == 2) {
            ASSERT_TRUE(g->Aggiungi(f, ChiaveID(attesi[n / 2]->ID())));
            attesi.insert(attesi.begin() + static_cast<std::ptrdiff_t>(n / 2), f);
        } else {
            ASSERT_TRUE(g->Aggiungi(f, 1));
            attesi.insert(attesi.begin(), f);
            g->EliminaID(attesi[n / 3]->ID());
            attesi.erase(attesi.begin() + static_cast<std::ptrdiff_t>(n / 3));
        }
    }
    ASSERT_EQ(g->Dimensione(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_EQ(g->Elementi().TrovaID(attesi[i]->ID()), static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(std::get<FiloPtr>(g->Item(static_cast<int>(i) + 1)), attesi[i]);
    }
}

// Ultimo at each step of a walk, written as the step and its answer ("!" for the last item of
// the group that holds it): entered and left, a group answers for its own place; the root is
// nobody's last item.
TEST(Cammini, UltimoDelGruppoCheLoTiene) {
    auto vuoto = G(2, {});
    auto interno = G(3, {F(1, "B"), vuoto});
    auto nota = G(1, {F(1, "A"), interno, F(2, "C")});
    interno->Aggiungi(F(3, "D"));
    std::string passi;
    Cammino<> c(*nota);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza())
        passi += std::string(passo == PassoCammino::Entra  ? "E"
                             : passo == PassoCammino::Filo ? c.FiloAttuale()->Colore()
                                                           : "X") +
                 (c.Ultimo() ? "! " : " ");
    EXPECT_EQ(passi, "E A E B E X D! X C! X ");
}
