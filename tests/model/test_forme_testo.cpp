/*
 * Checks the two texts of a note, its NODUX and its expansion, on whole trees and on single
 * entries. The same object is asked for both, which shows where they part: NODUX can keep entries
 * and groups that expand to nothing, and leaves out the repeat of the root. The last test covers
 * expansions too long to build.
 */
#include "nota_helpers.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>

#include <gtest/gtest.h>

using namespace teliera;
using test::F;
using test::G;

TEST(FormeTesto, NotesAsNoduxAndExpansion) {
    auto ripetuta = [] {
        auto g = G(1, {F(1, "A"), F(1, "B")});
        g->SetRipetizione(2);
        return g;
    };
    // A group repeated once is written without parentheses, and one without items vanishes along
    // with its repeat. A negative repeat is also written inline, yet its items are missing from
    // the expansion.
    const struct {
        const char* nome;
        GruppoPtr nota;
        std::string nodux, sviluppo;
    } casi[] = {
        {"runs", G(1, {F(3, "A"), F(2, "B")}), "3A2B", "AAABB"},
        {"one group", G(1, {F(2, "A"), G(4, {F(1, "B"), F(1, "C")}), F(5, "D")}), "2A(1B1C)*4 5D",
         "AABCBCBCBCDDDDD"},
        {"nested", G(1, {G(2, {F(1, "A"), G(3, {F(2, "B")})})}), "(1A(2B)*3 )*2 ",
         "ABBBBBBABBBBBB"},
        {"repeat 1 inline", G(1, {G(1, {F(1, "A")}), F(2, "B")}), "1A2B", "ABB"},
        {"count 0", G(1, {G(3, {F(0, "A")})}), "(0A)*3 ", ""},
        {"empty colour", G(1, {G(3, {F(1, "")})}), "()*3 ", ""},
        {"empty group", G(1, {F(2, "A"), G(5, {}), F(1, "B")}), "2A1B", "AAB"},
        {"root repeated", ripetuta(), "1A1B", "ABAB"},
        {"empty root", Gruppo::Nuovo(), "", ""},
        {"negative repeat", G(1, {G(-2, {F(1, "A")}), F(1, "B")}), "1A1B", "B"},
        {"multi-character colour", G(1, {F(3, "Ab")}), "3Ab", "AbAbAb"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.nota->ToNODUX(), c.nodux) << c.nome;
        EXPECT_EQ(c.nota->Sviluppo(), c.sviluppo) << c.nome;
        // The length is that of the text, not the number of threads: 3Ab gives 6.
        EXPECT_EQ(c.nota->LunghezzaSviluppo(), c.sviluppo.size()) << c.nome;
    }
}

TEST(FormeTesto, EntryForms) {
    // The label drops a number that is not positive, while NODUX writes it, as in 0A and -3A. A
    // colour of blanks alone has no NODUX but still expands; blanks around a letter are kept in
    // all three forms.
    const struct {
        int numero;
        const char* colore;
        const char* etichetta;
        const char* nodux;
        const char* sviluppo;
    } casi[] = {
        {12, "A", "12A", "12A", "AAAAAAAAAAAA"},
        {1, "A", "1A", "1A", "A"},
        {0, "A", "A", "0A", ""},
        {-3, "A", "A", "-3A", ""},
        {0, "", "", "", ""},
        {4, " ", "4 ", "", "    "},
        {2, " A ", "2 A ", "2 A ", " A  A "},
        {2, "é", "2é", "2é", "éé"},
    };
    for (const auto& c : casi) {
        auto f = F(c.numero, c.colore);
        EXPECT_EQ(f->Etichetta(), c.etichetta) << c.numero << c.colore;
        EXPECT_EQ(f->ToNODUX(), c.nodux) << c.numero << c.colore;
        EXPECT_EQ(f->Sviluppo(), c.sviluppo) << c.numero << c.colore;
    }
    auto g = Gruppo::Nuovo();
    g->AggiungiNuovoFilo();
    EXPECT_EQ(std::get<FiloPtr>(g->Item(1))->Etichetta(), "");
}

TEST(FormeTesto, EnormousExpansionIsRefusedNotAllocated) {
    // (((1A)*32767 )*32767 )*32767 : 35 trillion threads.
    auto nota = G(1, {G(32767, {G(32767, {G(32767, {F(1, "A")})})})});
    // The length is available even where the text is refused, so it cannot depend on building it.
    EXPECT_EQ(nota->LunghezzaSviluppo(), 32767ull * 32767ull * 32767ull);
    EXPECT_THROW(nota->Sviluppo(), Errore);
    EXPECT_EQ(nota->ToNODUX(), "(((1A)*32767 )*32767 )*32767 ");

    // Just within the limit still expands.
    auto grande = G(1, {G(8192, {G(32767, {F(1, "A")})})});
    // This really builds the text, 268427264 characters, so the test needs that much memory.
    EXPECT_EQ(grande->Sviluppo().size(), 8192ull * 32767ull);
}
