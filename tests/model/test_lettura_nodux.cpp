/*
 * Checks the reader of NODUX text: the tree it builds, the column and expected text of its errors,
 * its nesting limit, and the way back through ToNODUX. Fixed tables cover the known cases, and
 * seeded random notes and random pieces of notation cover the rest. The last test holds
 * ScriviXMLDaNODUX, which writes XML without building the tree, to the results of LeggiNODUX
 * followed by ToXML.
 */
#include "nota_helpers.h"
#include "note_casuali.h"

#include <teliera/lettura_nodux.h>

#include <gtest/gtest.h>

#include <optional>

using namespace teliera;

namespace {

// The tree as a line: entries as count and colour, groups as (items)xRepeat.
std::string Albero(const Gruppo& g) {
    std::string out;
    for (const Elemento& e : g) {
        if (!out.empty())
            out += ' ';
        if (auto* f = std::get_if<FiloPtr>(&e))
            out += std::to_string((*f)->Numero()) + (*f)->Colore();
        else {
            const Gruppo& h = *std::get<GruppoPtr>(e);
            out += "(" + Albero(h) + ")x" + std::to_string(h.Ripetizione());
        }
    }
    return out;
}

} // namespace

TEST(LetturaNodux, TextsAndTheirTrees) {
    // A colour without a number counts 1, so AB reads as 1A 1B, and a repeat of zero or less is
    // kept as written. Empty brackets are not an empty group: ()*3 gives a group repeated 3 times
    // that holds one empty group repeated once.
    const struct {
        const char* nodux;
        const char* albero;
    } casi[] = {
        {"3A2B", "3A 2B"},
        {"2A(1B1C)*4 5D", "2A (1B 1C)x4 5D"},
        {"(1A(2B)*3 )*2 ", "(1A (2B)x3)x2"},
        {"AB", "1A 1B"},
        {"-3A0B007C", "-3A 0B 7C"},
        {"32767A-32768B", "32767A -32768B"},
        {"  3A  (1B)*2   1C ", "3A (1B)x2 1C"},
        {"(1A)*2(1B)*3", "(1A)x2 (1B)x3"},
        {"(1A)*1 (1B)*0 (1C)*-2 ", "(1A)x1 (1B)x0 (1C)x-2"},
        {"()*3 ", "(()x1)x3"},
        {"3é2€1日", "3é 2€ 1日"},
        {"2a!.#", "2a 1! 1. 1#"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nodux);
        auto g = LeggiNODUX(c.nodux);
        EXPECT_EQ(Albero(*g), c.albero);
        EXPECT_EQ(g->Padre(), nullptr);
        EXPECT_EQ(g->Ripetizione(), 1);
        // Every item links back to the group that holds it.
        for (const FiloPtr& f : g->Sequenza())
            ASSERT_NE(f->Padre(), nullptr);
    }
    // The empty inner group adds nothing to the written text, so the brackets come back as they
    // were.
    EXPECT_EQ(LeggiNODUX("()*3 ")->ToNODUX(), "()*3 ");
}

TEST(LetturaNodux, ErrorsNameColumnAndWhatWasExpected) {
    // Columns count from 1 and in characters, not bytes: in ééé3 the missing colour is at 5,
    // though the text has 7 bytes. A number out of range is reported where it starts, sign
    // included, and something missing at the end one past the last character.
    const struct {
        const char* nodux;
        std::size_t colonna;
        const char* atteso;
    } casi[] = {
        {"3", 2, "un colore"},
        {"3 A", 2, "un colore"},
        {"3(", 2, "un colore"},
        {"-A", 2, "una cifra"},
        {"2--A", 2, "un colore"},
        {"--A", 2, "una cifra"},
        {"32768A", 1, "un numero tra -32768 e 32767"},
        {"1A-32769B", 3, "un numero tra -32768 e 32767"},
        {"99999999999999999999999A", 1, "un numero tra -32768 e 32767"},
        {"(1A", 4, "')'"},
        {"((1A)*2 ", 9, "')'"},
        {"1A)", 3, "un numero, un colore o '('"},
        {"*", 1, "un numero, un colore o '('"},
        {"(1A*", 4, "un numero, un colore, '(' o ')'"},
        {"(1A)", 5, "'*'"},
        {"(1A) *2", 5, "'*'"},
        {"(1A)*", 6, "un numero"},
        {"(1A)*B", 6, "un numero"},
        {"(1A)* 2", 6, "un numero"},
        {"(1A)*40000 ", 6, "un numero tra -32768 e 32767"},
        {"ééé3", 5, "un colore"},
        {"1A\xff", 3, "un carattere UTF-8 valido"},
        {"2\xc3", 2, "un carattere UTF-8 valido"},
        {"1\xc0\xaf", 2, "un carattere UTF-8 valido"},     // overlong '/'
        {"1\xed\xa0\x80", 2, "un carattere UTF-8 valido"}, // a surrogate
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nodux);
        try {
            LeggiNODUX(c.nodux);
            ADD_FAILURE() << "read without error";
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), c.colonna);
            EXPECT_EQ(e.Atteso(), c.atteso);
            EXPECT_EQ(std::string(e.what()),
                      "colonna " + std::to_string(c.colonna) + ": si attende " + c.atteso);
        }
    }
}

TEST(LetturaNodux, NestingStopsAtTheDepthLimit) {
    // Builds brackets around a single thread; 2 levels give ((1A)*1)*1.
    auto annidati = [](int livelli) {
        std::string testo(static_cast<std::size_t>(livelli), '(');
        testo += "1A";
        for (int i = 0; i < livelli; ++i)
            testo += ")*1";
        return testo;
    };
    const int limite = Gruppo::LimiteAnnidamento; // the note is level 1, its groups 2 and on
    auto g = LeggiNODUX(annidati(limite - 1));
    int livelli = 0;
    // Goes down through the first item of each group and counts until it meets the thread.
    for (Elemento e = g->Item(1); std::holds_alternative<GruppoPtr>(e);
         e = std::get<GruppoPtr>(e)->Item(1))
        ++livelli;
    EXPECT_EQ(livelli, limite - 1);
    EXPECT_EQ(g->Sviluppo(), "A");

    // Both texts must fail at the same column, that of the first bracket too many, however many
    // more follow. With 200000 of them, a reader that went on to the bottom before complaining
    // would risk the call stack.
    for (int troppi : {limite, 200000}) {
        try {
            LeggiNODUX(annidati(troppi));
            ADD_FAILURE() << "read " << troppi << " nested groups";
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), static_cast<std::size_t>(limite));
            // The number is spelled out here, while the column above follows the constant.
            EXPECT_EQ(e.Atteso(), "al massimo 999 gruppi annidati");
        }
    }
}

TEST(LetturaNodux, ReadsBackWhatNotesWrite) {
    std::mt19937 rng(1);
    test::FormaCasuale forma;
    forma.vociMassime = 60;
    forma.profondita = 4;
    forma.colori = {"A", "B", "z", "é", "日", "!"};
    forma.numeroMinimo = -3;
    forma.numeroMassimo = 40;
    // Repeats start at 1 in this first part because the expansion is compared as well as the text.
    forma.ripetizioneMinima = 1;
    forma.gruppiVuoti = true;
    for (int i = 0; i < 300; ++i) {
        auto nota = test::NotaCasuale(rng, forma);
        const std::string nodux = nota->ToNODUX();
        SCOPED_TRACE(nodux);
        auto letta = LeggiNODUX(nodux);
        ASSERT_EQ(letta->ToNODUX(), nodux);
        ASSERT_EQ(letta->Sviluppo(), nota->Sviluppo());
    }

    // A group repeated 0 times or less writes its items inline, so its expansion does not come
    // back; the text still does.
    forma.ripetizioneMinima = -1;
    for (int i = 0; i < 100; ++i) {
        const std::string nodux = test::NotaCasuale(rng, forma)->ToNODUX();
        ASSERT_EQ(LeggiNODUX(nodux)->ToNODUX(), nodux);
    }
}

TEST(LetturaNodux, AnyTextReadsOrStopsWithinIt) {
    // Pieces of the notation in random order: each text reads, or stops at a column inside it
    // or just past its end.
    const char* pezzi[] = {"1", "0", "-", "(", ")", ")*", "*", " ", "A", "é", "\xff", "\xc3"};
    std::mt19937 rng(4);
    for (int i = 0; i < 5000; ++i) {
        std::string testo;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n)
            testo += pezzi[rng() % std::size(pezzi)];
        SCOPED_TRACE(testo);
        try {
            // The random text need not be in the form ToNODUX writes, as AB comes back as 1A1B. So
            // the first writing is taken as the reference, and only the second must equal it.
            const std::string nodux = LeggiNODUX(testo)->ToNODUX();
            ASSERT_EQ(LeggiNODUX(nodux)->ToNODUX(), nodux);
        } catch (const ErroreColonna& e) {
            ASSERT_GE(e.Colonna(), 1u);
            // The size is in bytes and the column in characters, so with é in the text this bound
            // is looser than the true end.
            ASSERT_LE(e.Colonna(), testo.size() + 1);
        }
    }
}

// Writing the XML straight from the text gives the tree's XML, or the tree's error with nothing
// written; the pieces are small so that every text crosses several of them.
TEST(LetturaNodux, XmlWithoutTheTreeIsTheTreesXml) {
    auto confronta = [](const std::string& testo) {
        SCOPED_TRACE(testo);
        std::string albero, diretto;
        std::optional<ErroreColonna> errore;
        try {
            albero = LeggiNODUX(testo)->ToXML();
        } catch (const ErroreColonna& e) {
            // The error is copied out of the handler to be compared with the one from the direct
            // writer.
            errore = e;
        }
        std::size_t pezzi = 0;
        try {
            ScriviXMLDaNODUX(
                testo,
                [&](std::string_view p) {
                    // An ASSERT in here leaves only this callback, not the test; the writer goes
                    // on, and the failure is still recorded.
                    ASSERT_FALSE(p.empty());
                    diretto += p;
                    ++pezzi;
                },
                16);
            // Reached only if the direct writer accepted the text, so the tree reader must have
            // accepted it too.
            ASSERT_FALSE(errore) << "read without error";
        } catch (const ErroreColonna& e) {
            ASSERT_TRUE(errore);
            EXPECT_EQ(e.Colonna(), errore->Colonna());
            EXPECT_EQ(e.Atteso(), errore->Atteso());
            // No piece may come out before an error, so the whole text has to be checked before
            // the first call of the callback.
            EXPECT_EQ(pezzi, 0u);
        }
        // After an error both strings are still empty, so the comparison holds in that case too.
        ASSERT_EQ(diretto, albero);
    };
    // These cover empty texts, empty groups inside each other, signs and zero, characters that XML
    // must escape, and errors found early and late in the text.
    for (const char* testo : {"", "  ", "()*3 ", "(( )*2 )*-1 ", "1&-2<0>3\"", "2A(1B1C)*4 5D",
                              "(1A", "1A)*2", "(1A)*99999 ", "1A\xff"})
        confronta(testo);

    std::mt19937 rng(11);
    test::FormaCasuale forma;
    forma.vociMassime = 60;
    forma.profondita = 4;
    // The colours include the XML special characters and letters of several bytes, which pieces of
    // 16 may meet at their edges.
    forma.colori = {"A", "&", "<", ">", "é", "日"};
    forma.numeroMinimo = -3;
    forma.ripetizioneMinima = -1;
    forma.gruppiVuoti = true;
    for (int i = 0; i < 300; ++i)
        confronta(test::NotaCasuale(rng, forma)->ToNODUX());
    const char* pezzi[] = {"1", "0", "-", "(", ")", ")*", "*", " ", "A", "&", "\xff"};
    for (int i = 0; i < 2000; ++i) {
        std::string testo;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n)
            testo += pezzi[rng() % std::size(pezzi)];
        confronta(testo);
    }
}
