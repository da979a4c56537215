/*
 * Checks how a group keeps its ordered list of threads and sub-groups, and how the key index
 * behind that list stays in step with it. Aggiungi, Item, EliminaPosizione, Raccogli and Sciogli
 * count positions from 1, while Collezione, Sostituisci and the results of Trova and TrovaID count
 * from 0. An item's ID is its key and may stand only once in a list. A call that cannot be carried
 * out returns false or does nothing, so several tests compare the group with its earlier state.
 * The back link is separate state: additions set it, plain removals leave it.
 */
#include "nota_helpers.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

using namespace teliera;
using test::Colori;
using test::F;
using test::G;

TEST(Gruppo, NewObjectsHaveTheirDefaults) {
    auto f = Filo::Nuovo();
    EXPECT_EQ(f->Numero(), 1);
    EXPECT_EQ(f->Colore(), "");
    EXPECT_EQ(f->Padre(), nullptr);
    auto g = Gruppo::Nuovo();
    EXPECT_EQ(g->Ripetizione(), 1);
    EXPECT_EQ(g->Conteggio(), 0);
    EXPECT_EQ(g->Padre(), nullptr);

    EXPECT_TRUE(g->AggiungiNuovoFilo());
    auto nuovo = std::get<FiloPtr>(g->Item(1));
    // A thread added without arguments counts 0, not the 1 of Filo::Nuovo, so the two ways of
    // making one are not interchangeable.
    EXPECT_EQ(nuovo->Numero(), 0);
    EXPECT_EQ(nuovo->Colore(), "");
    EXPECT_EQ(nuovo->Descrizione(), "");
    EXPECT_EQ(nuovo->Padre(), g);
}

TEST(Gruppo, SameFiloTwiceInOneGroupIsRefused) {
    auto g = Gruppo::Nuovo();
    auto f = Filo::Nuovo();
    EXPECT_TRUE(g->Aggiungi(f));
    EXPECT_FALSE(g->Aggiungi(f));
    EXPECT_EQ(g->Conteggio(), 1);
}

// A thread has one back link but may stand in several groups. The second addition turns the link
// to b, while a goes on listing the thread, so Padre alone does not tell every group that holds
// it.
TEST(Gruppo, OneFiloInTwoGroupsLinksToTheLast) {
    auto a = Gruppo::Nuovo(), b = Gruppo::Nuovo();
    auto f = Filo::Nuovo();
    EXPECT_TRUE(a->Aggiungi(f));
    EXPECT_TRUE(b->Aggiungi(f));
    EXPECT_EQ(f->Padre(), b);
    EXPECT_EQ(a->Conteggio(), 1);
}

TEST(Gruppo, RefusedAdditionsChangeNothing) {
    auto g = G(1, {F(1, "A"), F(1, "B")});
    auto altro = Gruppo::Nuovo();
    auto f = Filo::Nuovo();
    // The link is set beforehand to a third group, so that a refused addition that touched it
    // would show.
    f->SetPadre(altro);

    EXPECT_FALSE(g->Aggiungi(f, 1, 1));               // Before and After both given
    EXPECT_FALSE(g->Aggiungi(f, 3));                  // no item at position 3
    EXPECT_FALSE(g->Aggiungi(f, std::nullopt, 0));    // nor at 0
    EXPECT_FALSE(g->Aggiungi(f, std::string("ID1"))); // no such key
    EXPECT_FALSE(g->Aggiungi(Elemento{}));            // the empty value
    EXPECT_FALSE(g->Aggiungi(FiloPtr{}));             // a null object
    EXPECT_EQ(f->Padre(), altro) << "a refused addition keeps the back link";
    EXPECT_EQ(Colori(*g), "AB");

    auto primo = std::get<FiloPtr>(g->Item(1));
    auto dopo = Gruppo::Nuovo();
    primo->SetPadre(dopo);
    EXPECT_FALSE(g->Aggiungi(primo)); // already in this group
    EXPECT_EQ(primo->Padre(), dopo);

    auto vuoto = Gruppo::Nuovo();
    // Before position 1 is refused in an empty group: the position must name an item that exists,
    // even when the new one would come first.
    EXPECT_FALSE(vuoto->AggiungiNuovoFilo(1, "A", "", 1));
    EXPECT_EQ(vuoto->Conteggio(), 0);
}

TEST(Gruppo, BeforeAndAfterByPositionAndKey) {
    auto g = G(1, {F(1, "A"), F(1, "B"), F(1, "C")});
    auto b = std::get<FiloPtr>(g->Item(2));
    EXPECT_TRUE(g->AggiungiNuovoFilo(1, "D", "", 1));
    EXPECT_EQ(Colori(*g), "DABC");
    // After position 4, the last one, appends: DABC becomes DABCE.
    EXPECT_TRUE(g->AggiungiNuovoFilo(1, "E", "", std::nullopt, 4));
    EXPECT_EQ(Colori(*g), "DABCE");
    EXPECT_TRUE(g->AggiungiNuovoFilo(1, "F", "", ChiaveID(b->ID())));
    EXPECT_EQ(Colori(*g), "DAFBCE");
    // The letters of the key match in either case, so "id" finds the same item as "ID".
    EXPECT_TRUE(g->AggiungiNuovoFilo(1, "G", "", std::nullopt, "id" + std::to_string(b->ID())));
    EXPECT_EQ(Colori(*g), "DAFBGCE");
    // The digits must match as written: a leading zero makes another key, although the number is
    // the same.
    EXPECT_FALSE(g->AggiungiNuovoFilo(1, "H", "", "ID0" + std::to_string(b->ID())));
}

TEST(Gruppo, ItemAndRemovalOutsideTheRangeDoNothing) {
    auto g = G(1, {F(1, "A"), F(1, "B"), F(1, "C")});
    EXPECT_TRUE(Vuoto(g->Item(0)));
    EXPECT_TRUE(Vuoto(g->Item(4)));
    g->EliminaPosizione(0);
    g->EliminaPosizione(4);
    g->EliminaID(-12345);
    EXPECT_EQ(Colori(*g), "ABC");

    auto b = std::get<FiloPtr>(g->Item(2));
    g->EliminaID(b->ID());
    EXPECT_EQ(Colori(*g), "AC");
    EXPECT_EQ(b->Padre(), g) << "removal leaves the back link";
    // Positions close up after a removal: with B gone, C has moved from 3 to 2.
    g->EliminaPosizione(2);
    EXPECT_EQ(Colori(*g), "A");
    EXPECT_TRUE(g->Aggiungi(b)) << "a removed key is free again";
}

TEST(Gruppo, NestedRemovalDoesNotLookInside) {
    auto interno = G(1, {F(1, "B")});
    auto g = G(1, {F(1, "A"), interno});
    // The ID belongs to an item of the inner group. EliminaID searches the direct items of g
    // alone, so nothing goes.
    g->EliminaID(std::get<FiloPtr>(interno->Item(1))->ID());
    EXPECT_EQ(interno->Conteggio(), 1);
}

TEST(Gruppo, SequenzaFlattensWithoutRepeats) {
    auto a = F(1, "A"), b = F(1, "B"), c = F(1, "C"), d = F(1, "D");
    auto root = G(1, {a, G(3, {b, c}), Gruppo::Nuovo(), d});
    // The group repeated 3 times gives b and c once, and the empty group gives nothing.
    const std::vector<FiloPtr> attesa{a, b, c, d};
    EXPECT_EQ(root->Sequenza(), attesa);

    // Iteration stays on the top level, unlike Sequenza. The variant index is 1 for a thread and 2
    // for a group, so the four direct items give 1, 2, 2, 1.
    std::vector<std::size_t> tipi;
    for (const Elemento& e : *root)
        tipi.push_back(e.index());
    EXPECT_EQ(tipi, (std::vector<std::size_t>{1, 2, 2, 1}));
}

TEST(Gruppo, CyclesAreRefused) {
    auto a = Gruppo::Nuovo(), b = Gruppo::Nuovo(), c = Gruppo::Nuovo();
    EXPECT_FALSE(a->Aggiungi(a));
    EXPECT_TRUE(a->Aggiungi(b));
    EXPECT_TRUE(b->Aggiungi(c));
    // a holds b and b holds c, so adding a to c would close a loop through three groups. The check
    // has to look further than the direct parent.
    EXPECT_FALSE(c->Aggiungi(a));
    EXPECT_FALSE(c->Aggiungi(b));
    // The refused additions of a, to itself and to c, must not have left it a parent.
    EXPECT_EQ(a->Padre(), nullptr);
    EXPECT_TRUE(a->Aggiungi(c)) << "sharing a sub-group is no cycle";
}

TEST(Gruppo, ConteggioOverflowsPast32767) {
    auto g = Gruppo::Nuovo();
    for (int i = 0; i < 32767; ++i)
        g->AggiungiNuovoFilo(1, "A");
    EXPECT_EQ(g->Conteggio(), 32767);
    g->AggiungiNuovoFilo(1, "A");
    // Conteggio is limited to 16 bits and throws at 32768 items, but the group still takes the
    // item, and Dimensione gives the true size.
    EXPECT_THROW(g->Conteggio(), ErroreOverflow);
    EXPECT_EQ(g->Dimensione(), 32768u);
}

TEST(Collezione, KeysStayUniqueInSmallAndLargeGroups) {
    // The same checks run on a short and a long list, so a lookup that works differently by size
    // has to give the same answers.
    for (int dimensione : {5, 200}) {
        auto g = Gruppo::Nuovo();
        std::vector<FiloPtr> fili;
        for (int i = 0; i < dimensione; ++i) {
            fili.push_back(F(1, "A"));
            ASSERT_TRUE(g->Aggiungi(fili.back()));
        }
        const FiloPtr& mezzo = fili[dimensione / 2];
        EXPECT_FALSE(g->Aggiungi(mezzo)) << dimensione;
        g->EliminaID(mezzo->ID());
        // Removal must free the key, or this addition would be refused. Placed before position 1,
        // the thread is Item 1 and index 0 for Trova.
        EXPECT_TRUE(g->Aggiungi(mezzo, 1)) << dimensione;
        EXPECT_EQ(std::get<FiloPtr>(g->Item(1)), mezzo);
        EXPECT_EQ(g->Elementi().Trova(ChiaveID(mezzo->ID())), 0);
    }
}

TEST(Collezione, BulkMovesKeepOrderAndRefuseTakenKeys) {
    Collezione c;
    std::vector<FiloPtr> fili;
    for (int i = 0; i < 50; ++i) {
        // Colours repeat after 26 threads, which does no harm because the key is the ID.
        fili.push_back(F(1, std::string(1, char('A' + i % 26))));
        ASSERT_TRUE(c.Inserisci(c.size(), fili.back(), fili.back()->ID()));
    }
    // The range is half open: indexes 10 to 39 leave, 30 items in all, and the thread that stood
    // at 40 moves down to 10.
    std::vector<Elemento> presi = c.Estrai(10, 40);
    EXPECT_EQ(presi.size(), 30u);
    EXPECT_EQ(c.size(), 20u);
    EXPECT_EQ(c.TrovaID(fili[10]->ID()), -1);
    EXPECT_EQ(c.TrovaID(fili[40]->ID()), 10);

    std::vector<Elemento> doppi = presi;
    doppi.push_back(fili[0]); // its key is still taken
    // One taken key among 31 items refuses the whole insertion; the 30 free ones do not go in
    // either.
    EXPECT_FALSE(c.InserisciTutti(10, doppi));
    EXPECT_EQ(c.size(), 20u);
    EXPECT_TRUE(c.InserisciTutti(10, presi));
    // Put back at 10, the run pushes the later items up again, so each thread has its first index.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(c.TrovaID(fili[i]->ID()), i);
    EXPECT_FALSE(c.InserisciTutti(0, {fili[3]}));
}

TEST(Gruppo, RaccogliAndSciogliMoveARangeAndBack) {
    auto b = F(1, "B"), c = F(1, "C");
    auto interno = G(2, {F(1, "X")});
    auto nota = G(1, {F(1, "A"), b, interno, c, F(1, "D")});
    const std::string prima = nota->ToNODUX();
    auto nuovo = Gruppo::Nuovo();
    // Both ends are included: positions 2 to 4 move into the new group, which takes their place at
    // position 2. The moved items get it as parent, sub-group included.
    ASSERT_TRUE(nota->Raccogli(2, 4, nuovo));
    EXPECT_EQ(Colori(*nota), "A()D");
    EXPECT_EQ(std::get<GruppoPtr>(nota->Item(2)), nuovo);
    EXPECT_EQ(nuovo->Padre(), nota);
    EXPECT_EQ(Colori(*nuovo), "B()C");
    EXPECT_EQ(b->Padre(), nuovo);
    EXPECT_EQ(interno->Padre(), nuovo);
    EXPECT_EQ(nota->Elementi().TrovaID(b->ID()), -1);
    EXPECT_EQ(nota->Elementi().TrovaID(nuovo->ID()), 1);

    // Sciogli is the inverse: the items return to the group's place with their links turned back
    // to the note, and the emptied group's key leaves the index.
    ASSERT_TRUE(nota->Sciogli(2));
    EXPECT_EQ(nota->ToNODUX(), prima);
    EXPECT_EQ(c->Padre(), nota);
    EXPECT_EQ(interno->Padre(), nota);
    EXPECT_EQ(nota->Elementi().TrovaID(c->ID()), 3);
    EXPECT_EQ(nota->Elementi().TrovaID(nuovo->ID()), -1);
}

TEST(Gruppo, RefusedBulkMovesChangeNothing) {
    auto condiviso = F(1, "S");
    auto sotto = G(1, {condiviso, F(1, "T")});
    auto nota = G(1, {F(1, "A"), sotto, condiviso});
    const std::string prima = nota->ToNODUX();
    auto pieno = G(1, {F(1, "P")});
    // The first three ranges are bad: a start below 1, an end before the start, and an end past
    // the 3 items. The next calls have a good range but an unusable target: null, already filled,
    // or the note itself.
    EXPECT_FALSE(nota->Raccogli(0, 1, Gruppo::Nuovo()));
    EXPECT_FALSE(nota->Raccogli(2, 1, Gruppo::Nuovo()));
    EXPECT_FALSE(nota->Raccogli(1, 4, Gruppo::Nuovo()));
    EXPECT_FALSE(nota->Raccogli(1, 1, nullptr));
    EXPECT_FALSE(nota->Raccogli(1, 1, pieno));
    EXPECT_FALSE(nota->Raccogli(1, 1, nota));
    EXPECT_FALSE(nota->Raccogli(1, 1, sotto)); // already here, and not empty
    EXPECT_FALSE(nota->Sciogli(1));            // a thread, not a group
    EXPECT_FALSE(nota->Sciogli(4));
    // The shared thread already stands in the note: dissolving would drop one of its places.
    EXPECT_FALSE(nota->Sciogli(2));
    EXPECT_EQ(nota->ToNODUX(), prima);
    EXPECT_EQ(std::get<GruppoPtr>(nota->Item(2)), sotto);
}

TEST(Collezione, ManyAdditionsAndRemovalsKeepEveryKeyRight) {
    // Enough churn to fill the key index with removal marks and rebuild it several times.
    auto g = Gruppo::Nuovo();
    std::vector<FiloPtr> dentro;
    for (int giro = 0; giro < 20; ++giro) {
        for (int i = 0; i < 300; ++i) {
            dentro.push_back(F(1, "A"));
            ASSERT_TRUE(g->Aggiungi(dentro.back()));
        }
        // Each round adds 300 threads and removes the 250 oldest, so 50 more stay each time and
        // 1000 remain at the end. Removing from the front shifts the position of every thread
        // behind it.
        for (int i = 0; i < 250; ++i) {
            g->EliminaID(dentro.front()->ID());
            dentro.erase(dentro.begin());
        }
    }
    ASSERT_EQ(g->Dimensione(), dentro.size());
    for (std::size_t i = 0; i < dentro.size(); ++i) {
        EXPECT_FALSE(g->Aggiungi(dentro[i]));
        EXPECT_EQ(g->Elementi().TrovaID(dentro[i]->ID()), static_cast<std::ptrdiff_t>(i));
    }
}

TEST(Gruppo, SostituisciReplacesAStretchAndRefusesWhole) {
    const FiloPtr a = F(1, "A"), b = F(2, "B"), c = F(3, "C"), d = F(4, "D");
    auto g = G(1, {a, b, c});
    const GruppoPtr altro = G(1, {d});
    // Start and end are 0-based and half open, so 1 to 2 replaces b alone, here with two items,
    // and c moves from 2 to 3.
    ASSERT_TRUE(g->Sostituisci(1, 2, {d, F(5, "E")}));
    EXPECT_EQ(g->ToNODUX(), "1A4D5E3C");
    EXPECT_EQ(d->Padre(), altro) << "back links are left as they are";
    EXPECT_EQ(g->Elementi().TrovaID(c->ID()), 3);
    // A key taken, one repeated, a range outside the list: refused, nothing changed.
    EXPECT_FALSE(g->Sostituisci(0, 0, {c}));
    EXPECT_FALSE(g->Sostituisci(0, 1, {b, b}));
    EXPECT_FALSE(g->Sostituisci(2, 5, {}));
    EXPECT_FALSE(g->Sostituisci(2, 1, {}));
    EXPECT_EQ(g->ToNODUX(), "1A4D5E3C");
    EXPECT_EQ(g->Elementi().TrovaID(a->ID()), 0);
    // b can come back because the first replacement freed its key.
    ASSERT_TRUE(g->Sostituisci(0, 4, {b}));
    EXPECT_EQ(g->ToNODUX(), "2B");
}

// Keys taken, moved and given back at random, most of them in neighbouring runs as the IDs of
// a note are: the index answers as a plain map does, removal marks and rebuilds included.
TEST(Collezione, KeyIndexAgreesWithAMapUnderChurn) {
    detail::IndiceID indice;
    std::unordered_map<int32_t, std::size_t> atteso;
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 caso(7);
    for (int passo = 0; passo < 200000; ++passo) {
        // About a quarter of the IDs span all 32 bits, negatives included. The rest fall in 1000
        // to 5999, so the same keys keep coming back.
        const int32_t id = static_cast<int32_t>(caso() % 4 == 0 ? caso() : 1000 + caso() % 5000);
        const std::size_t posizione = caso() % 100000;
        switch (caso() % 3) {
        case 0:
            // Like emplace, Inserisci returns false for a key already there and keeps its old
            // position; the lookup below would show an overwrite.
            ASSERT_EQ(indice.Inserisci(id, posizione), atteso.emplace(id, posizione).second);
            break;
        case 1:
            // Sposta and Rimuovi are called only for keys the map holds, so this test fixes
            // nothing about absent ones.
            if (atteso.count(id)) {
                indice.Sposta(id, posizione);
                atteso[id] = posizione;
            }
            break;
        default:
            if (atteso.erase(id))
                indice.Rimuovi(id);
        }
        const auto it = atteso.find(id);
        ASSERT_EQ(indice.Posizione(id), it == atteso.end() ? -1 : std::ptrdiff_t(it->second));
    }
    // The loop above looks up only the key just drawn. This pass finds keys damaged by work on
    // others.
    for (const auto& [id, posizione] : atteso)
        ASSERT_EQ(indice.Posizione(id), std::ptrdiff_t(posizione));
}
