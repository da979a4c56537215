#include "nota_helpers.h"
#include "note_casuali.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/piano_orditura.h>
#include <teliera/testo_orditura.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace teliera;
using test::F;
using test::G;

namespace {

// 34 threads, A 16, B 6, C 6, D 2, E 4:
// AAAA BBCCBBCCBBCC DAAEAAE DAAEAAE AAAA
const char* const Esempio = "4A(2B2C)*3 (1D(2A1E)*2 )*2 4A";

// What a hand-worked table gives for one section: its ends from first to last, and its bobbins
// of A to E.
struct Attesa {
    uint64_t primo, ultimo;
    std::vector<uint64_t> rocche;
    uint64_t cantra;
};

class PianoOrdituraTest : public ::testing::Test {
protected:
    PianoOrditura Piano(DatiOrditura d) { return CalcolaPianoOrditura(*nota_, d); }

    static void Come(const PianoOrditura& p, const std::vector<Attesa>& attese) {
        ASSERT_EQ(p.Sezioni.size(), attese.size());
        for (std::size_t k = 0; k < attese.size(); ++k) {
            const SezioneOrditura& s = p.Sezioni[k];
            SCOPED_TRACE("sezione " + std::to_string(k + 1));
            EXPECT_EQ(s.Numero, k + 1);
            EXPECT_EQ(s.Primo, attese[k].primo);
            EXPECT_EQ(s.Ultimo, attese[k].ultimo);
            EXPECT_EQ(s.Fili, attese[k].ultimo - attese[k].primo + 1);
            EXPECT_EQ(p.CantraDi(s).Rocche, attese[k].rocche);
            EXPECT_EQ(s.Cantra, attese[k].cantra);
        }
    }

    GruppoPtr nota_ = LeggiNODUX(Esempio);
};

TEST_F(PianoOrdituraTest, WholeRepeatsPerSectionWhenARepeatFitsTheCreel) {
    // 600 / 34 = 17 repeats a section; ceil(3400 / 578) = 6 sections; the smallest multiple of
    // 34 with 6 n >= 3400 is 578; the last section carries 3400 - 5 x 578 = 510 (15 repeats).
    DatiOrditura d;
    d.Fili = 3400;
    d.Cantra = 600;
    d.Lunghezza = 1000;
    d.Sfrido = 0.05;
    d.Riduzione = 20;
    const PianoOrditura p = Piano(d);
    const std::vector<uint64_t> piena{272, 102, 102, 34, 68}, ultima{240, 90, 90, 30, 60};
    Come(p, {{1, 578, piena, 1},
             {579, 1156, piena, 1},
             {1157, 1734, piena, 1},
             {1735, 2312, piena, 1},
             {2313, 2890, piena, 1},
             {2891, 3400, ultima, 6}});
    EXPECT_EQ(p.FiliSezione, 578u);
    EXPECT_EQ(p.Cantre.size(), 2u);
    EXPECT_EQ(p.Colori, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // 578 / 20 and 510 / 20 cm; 1000 m x 5 sections x 1.05, and x 1 section.
    EXPECT_DOUBLE_EQ(*p.Sezioni[0].Larghezza, 28.9);
    EXPECT_DOUBLE_EQ(*p.Sezioni[5].Larghezza, 25.5);
    EXPECT_DOUBLE_EQ(*p.MetriRocca(p.Sezioni[0]), 5250);
    EXPECT_DOUBLE_EQ(*p.MetriRocca(p.Sezioni[5]), 1050);
    EXPECT_EQ(p.CantraDi(p.Sezioni[0]).Ordine, "(4A(2B2C)*3 (1D2A1E2A1E)*2 4A)*17");
    EXPECT_EQ(p.CantraDi(p.Sezioni[5]).Ordine, "(4A(2B2C)*3 (1D2A1E2A1E)*2 4A)*15");
}

TEST_F(PianoOrdituraTest, SectionsAsEqualAsWholeRepeatsAllow) {
    const struct {
        uint64_t fili, cantra, sezioni, n, ultima;
    } casi[] = {
        // The creel would take 29 repeats (986 ends), but 4 sections of 25 repeats are equal.
        {3400, 1000, 4, 850, 850},
        // 4 sections: ceil(875 / 34) = 26 repeats = 884; the last 3500 - 3 x 884 = 848.
        {3500, 1000, 4, 884, 848},
        // A multiple of the section: 5 sections of 2 repeats.
        {340, 100, 5, 68, 68},
        // Fewer ends than a repeat: one section of its first 20 threads.
        {20, 600, 1, 34, 20},
        // The creel holds exactly one repeat.
        {100, 34, 3, 34, 32},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.fili) + " fili, cantra " + std::to_string(c.cantra));
        DatiOrditura d;
        d.Fili = c.fili;
        d.Cantra = c.cantra;
        const PianoOrditura p = Piano(d);
        ASSERT_EQ(p.Sezioni.size(), c.sezioni);
        EXPECT_EQ(p.Sezioni.front().Fili, c.sezioni == 1 ? c.ultima : c.n);
        EXPECT_EQ(p.Sezioni.back().Fili, c.ultima);
        EXPECT_EQ(p.Sezioni.back().Ultimo, c.fili);
    }
}

TEST_F(PianoOrdituraTest, TheLastSectionEndsInAPartOfARepeat) {
    // 848 = 24 repeats and the first 32 threads: AAAA BBCCBBCCBBCC DAAEAAE DAAEAAE AA.
    DatiOrditura d;
    d.Fili = 3500;
    d.Cantra = 1000;
    const PianoOrditura p = Piano(d);
    const std::vector<uint64_t> piena{416, 156, 156, 52, 104};
    Come(p, {{1, 884, piena, 1},
             {885, 1768, piena, 1},
             {1769, 2652, piena, 1},
             {2653, 3500, {24 * 16 + 14, 24 * 6 + 6, 24 * 6 + 6, 24 * 2 + 2, 24 * 4 + 4}, 4}});
}

TEST_F(PianoOrdituraTest, ARepeatLongerThanTheCreelIsSharedEqually) {
    // ceil(34 / 10) = 4 sections; 34 mod 4 = 2 of 9 ends, two of 8; each creel from its stretch.
    DatiOrditura d;
    d.Cantra = 10;
    const PianoOrditura p = Piano(d);
    Come(p, {{1, 9, {4, 3, 2, 0, 0}, 1},     // AAAABBCCB
             {10, 18, {1, 3, 4, 1, 0}, 2},   // BCCBBCCDA
             {19, 26, {5, 0, 0, 1, 2}, 3},   // AEAAEDAA
             {27, 34, {6, 0, 0, 0, 2}, 4}}); // EAAEAAAA
    EXPECT_EQ(p.Cantre.size(), 4u);

    // Two repeats in sections of 17: every section starts where another did, so creels repeat.
    d.Fili = 68;
    d.Cantra = 17;
    const PianoOrditura q = Piano(d);
    ASSERT_EQ(q.Sezioni.size(), 4u);
    EXPECT_EQ(q.Sezioni[2].Cantra, 1u);
    EXPECT_EQ(q.Sezioni[3].Cantra, 2u);
    EXPECT_EQ(q.CantraDi(q.Sezioni[0]).Sezioni, 2u);
}

TEST_F(PianoOrdituraTest, DirectWarpingSharesTheEndsOverTheBeams) {
    // 4,320 ends on 7 beams: one of 618, six of 617.
    DatiOrditura d;
    d.Fili = 4320;
    d.Cantra = 700;
    d.Diretta = true;
    d.Subbi = 7;
    d.Altezza = 180;
    PianoOrditura p = Piano(d);
    ASSERT_EQ(p.Sezioni.size(), 7u);
    EXPECT_EQ(p.Sezioni[0].Fili, 618u);
    for (std::size_t k = 1; k < 7; ++k)
        EXPECT_EQ(p.Sezioni[k].Fili, 617u);
    EXPECT_EQ(p.Sezioni[1].Primo, 619u);
    EXPECT_EQ(p.Sezioni[6].Ultimo, 4320u);
    // Every beam is as wide as the warp: 4320 / (4320 / 180) = 180 cm.
    EXPECT_DOUBLE_EQ(*p.Riduzione, 24);
    EXPECT_DOUBLE_EQ(*p.Sezioni[3].Larghezza, 180);

    // Without beams given: ceil(4320 / 700) = 7 again.
    d.Subbi.reset();
    EXPECT_EQ(Piano(d).Sezioni.size(), 7u);

    // Six beams would need 720 bobbins each.
    d.Subbi = 6;
    try {
        Piano(d);
        FAIL() << "six beams of 720 ends on a creel of 700";
    } catch (const Errore& e) {
        EXPECT_NE(std::string(e.what()).find("720"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("700"), std::string::npos) << e.what();
    }
}

TEST_F(PianoOrdituraTest, BadInputNamesTheValue) {
    using Cambia = void (*)(DatiOrditura&);
    const struct {
        const char* cosa;
        Cambia cambia;
        const char* nomina;
    } casi[] = {
        {"cantra 0", [](DatiOrditura& d) { d.Cantra = 0; }, "cantra"},
        {"0 fili", [](DatiOrditura& d) { d.Fili = 0; }, "fili"},
        {"lunghezza 0", [](DatiOrditura& d) { d.Lunghezza = 0; }, "lunghezza"},
        {"lunghezza negativa", [](DatiOrditura& d) { d.Lunghezza = -3; }, "lunghezza"},
        {"lunghezza infinita",
         [](DatiOrditura& d) { d.Lunghezza = std::numeric_limits<double>::infinity(); },
         "lunghezza"},
        {"lunghezza NaN", [](DatiOrditura& d) { d.Lunghezza = std::nan(""); }, "lunghezza"},
        {"sfrido negativo", [](DatiOrditura& d) { d.Sfrido = -0.1; }, "sfrido"},
        {"riduzione e altezza",
         [](DatiOrditura& d) {
             d.Riduzione = 20;
             d.Altezza = 100;
         },
         "altezza"},
        {"riduzione 0", [](DatiOrditura& d) { d.Riduzione = 0; }, "riduzione"},
        {"altezza infinita",
         [](DatiOrditura& d) { d.Altezza = std::numeric_limits<double>::infinity(); }, "altezza"},
        {"subbi senza diretta", [](DatiOrditura& d) { d.Subbi = 2; }, "subbi"},
        {"0 subbi",
         [](DatiOrditura& d) {
             d.Diretta = true;
             d.Subbi = 0;
         },
         "subbi"},
        {"piu' subbi che fili",
         [](DatiOrditura& d) {
             d.Diretta = true;
             d.Subbi = 35;
         },
         "subbi"},
        {"troppe sezioni",
         [](DatiOrditura& d) {
             d.Fili = 3'000'000;
             d.Cantra = 1;
         },
         "sezioni"},
    };
    for (const auto& c : casi) {
        DatiOrditura d;
        d.Cantra = 10;
        c.cambia(d);
        try {
            Piano(d);
            ADD_FAILURE() << c.cosa << ": accepted";
        } catch (const Errore& e) {
            EXPECT_NE(std::string(e.what()).find(c.nomina), std::string::npos)
                << c.cosa << ": " << e.what();
        }
    }
}

TEST(PianoOrditura, NotesThatCannotBeWarped) {
    DatiOrditura d;
    d.Cantra = 10;
    // No threads at all, or only entries that count none.
    EXPECT_THROW(CalcolaPianoOrditura(*Gruppo::Nuovo(), d), Errore);
    EXPECT_THROW(CalcolaPianoOrditura(*G(1, {F(0, "A"), F(-3, "B")}), d), Errore);
    // A colour of two characters has no place in a colour order.
    EXPECT_THROW(CalcolaPianoOrditura(*G(1, {F(3, "AB")}), d), Errore);
    // A repeat of 32767^2 threads is longer than any expansion; 32767^5 passes 64 bits.
    EXPECT_THROW(CalcolaPianoOrditura(*G(32767, {F(32767, "A")}), d), Errore);
    EXPECT_THROW(
        CalcolaPianoOrditura(*G(32767, {G(32767, {G(32767, {G(32767, {F(32767, "A")})})})}), d),
        ErroreOverflow);
}

TEST(PianoOrditura, SectionsAtTheSamePlaceOfARepeatAreBuiltOnce) {
    // 10^7 ends of a 34-thread repeat on a creel of 10: 10^6 sections, of 17 stretches only.
    DatiOrditura d;
    d.Fili = 10'000'000;
    d.Cantra = 10;
    const PianoOrditura p = CalcolaPianoOrditura(*LeggiNODUX(Esempio), d);
    EXPECT_EQ(p.Sezioni.size(), 1'000'000u);
    EXPECT_EQ(p.Cantre.size(), 17u);
    EXPECT_EQ(p.Sezioni[17].Cantra, 1u);

    // A repeat of 4 Mi threads on a creel one bobbin short: 20 sections, each its own stretch of
    // 4 Mi, more than a plan holds.
    const GruppoPtr lunga = G(128, {G(32767, {F(1, "A")}), F(1, "B")});
    d.Cantra = 128 * 32768 - 1;
    d.Fili = 20 * d.Cantra;
    try {
        CalcolaPianoOrditura(*lunga, d);
        FAIL() << "20 stretches of 4 Mi threads";
    } catch (const Errore& e) {
        EXPECT_NE(std::string(e.what()).find("fili da scrivere"), std::string::npos) << e.what();
    }
}

TEST(PianoOrditura, ColoursOutsideASCIIKeepTheirThreads) {
    const GruppoPtr nota = LeggiNODUX("2é3A1☃");
    DatiOrditura d;
    d.Fili = 9;
    d.Cantra = 4;
    // ceil(9 / 4) = 3 sections of 3: ééA AA☃ ééA, the third on the first one's creel.
    const PianoOrditura p = CalcolaPianoOrditura(*nota, d);
    ASSERT_EQ(p.Sezioni.size(), 3u);
    EXPECT_EQ(p.CantraDi(p.Sezioni[0]).Ordine, "2é1A");
    EXPECT_EQ(p.CantraDi(p.Sezioni[1]).Ordine, "2A1☃");
    EXPECT_EQ(p.CantraDi(p.Sezioni[2]).Ordine, "2é1A");
    EXPECT_EQ(p.Sezioni[2].Cantra, 1u);
    const auto corse = CorseSezione(*nota, p, p.Sezioni[1]);
    ASSERT_EQ(corse.size(), 2u);
    EXPECT_EQ(corse[1].Colore, "☃");
    EXPECT_EQ(corse[1].Primo, 3u);
}

// Whatever the note and the creel, the sections' stretches joined are the first N threads of
// the repeated expansion, no section carries more ends than the creel has bobbins, and the
// runs of a section cover it end to end.
TEST(PianoOrditura, SectionsJoinedAreTheWarp) {
    std::mt19937 rng(20270105);
    test::FormaCasuale forma;
    forma.vociMassime = 30;
    forma.profondita = 2;
    for (int giro = 0; giro < 300; ++giro) {
        const GruppoPtr nota = test::NotaCasuale(rng, forma);
        const std::string ripetizione = nota->Sviluppo();
        const uint64_t R = ripetizione.size();
        DatiOrditura d;
        d.Cantra = std::uniform_int_distribution<uint64_t>(1, 2 * R)(rng);
        d.Fili = std::uniform_int_distribution<uint64_t>(1, 5 * R)(rng);
        d.Diretta = giro % 4 == 0;
        const PianoOrditura p = CalcolaPianoOrditura(*nota, d);
        std::string atteso, unito;
        while (atteso.size() < *d.Fili)
            atteso += ripetizione;
        atteso.resize(*d.Fili);
        for (const SezioneOrditura& s : p.Sezioni) {
            ASSERT_LE(s.Fili, d.Cantra);
            uint64_t rocche = 0;
            for (uint64_t r : p.CantraDi(s).Rocche)
                rocche += r;
            ASSERT_EQ(rocche, s.Fili);
            const std::string tratto = LeggiNODUX(p.CantraDi(s).Ordine)->Sviluppo();
            ASSERT_EQ(tratto.size(), s.Fili);
            ASSERT_EQ(s.Primo, unito.size() + 1);
            uint64_t fine = 0;
            for (const CorsaOrditura& c : CorseSezione(*nota, p, s)) {
                ASSERT_EQ(c.Primo, fine + 1);
                ASSERT_EQ(tratto.substr(c.Primo - 1, c.Ultimo - c.Primo + 1),
                          std::string(c.Ultimo - c.Primo + 1, c.Colore[0]));
                fine = c.Ultimo;
            }
            ASSERT_EQ(fine, s.Fili);
            unito += tratto;
        }
        ASSERT_EQ(unito, atteso) << nota->ToNODUX() << " cantra " << d.Cantra;
    }
}

TEST_F(PianoOrdituraTest, TheTextSaysTheFormulaAndTheSharedCreels) {
    DatiOrditura d;
    d.Fili = 3400;
    d.Cantra = 600;
    d.Lunghezza = 1000;
    const PianoOrditura p = Piano(d);
    const auto ingressi = IngressiOrditura(p);
    EXPECT_EQ(ingressi.back(),
              (std::pair<std::string, std::string>{
                  "Metri per rocca", "lunghezza x sezioni con la stessa cantra x (1 + sfrido)"}));
    EXPECT_EQ(DescriviSezione(p, p.Sezioni[1]).back(), "  Cantra: stessa cantra della sezione 1");
    EXPECT_EQ(DescriviSezione(p, p.Sezioni[0]).back(),
              "  Cantra: A 272, B 102, C 102, D 34, E 68; per 5 sezioni; 5000.0 m per rocca");
}

} // namespace
