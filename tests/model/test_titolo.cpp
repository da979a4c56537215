/*
 * Checks how yarn counts are read from text, written back in one canonical spelling and turned
 * into weight. LeggiTitolo parses a count, ScriviTitolo writes it, and the tests chain the two so
 * that written text must read back as an equal value. Tex and Grammi are checked against figures
 * worked out by hand. Refused input must raise Errore with a message that quotes it, and the list
 * readers apply the same parsing to letter=value items.
 */
#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/titolo.h>

#include <gtest/gtest.h>

using namespace teliera;
using S = Titolo::Sistema;

namespace {

TEST(Titolo, ReadsEveryWayAMillWritesACount) {
    const struct {
        const char* testo;
        Titolo titolo;
        const char* scritto;
    } casi[] = {
        {"30Nm", {S::Nm, 30}, "30Nm"},       {"2/48Nm", {S::Nm, 48, 2}, "2/48Nm"},
        {"24 Nm", {S::Nm, 24}, "24Nm"},      {" 2 / 48 nm ", {S::Nm, 48, 2}, "2/48Nm"},
        {"48,5Nm", {S::Nm, 48.5}, "48.5Nm"}, {"48.5NM", {S::Nm, 48.5}, "48.5Nm"},
        {"30Ne", {S::Ne, 30}, "30Ne"},       {"2/30ne", {S::Ne, 30, 2}, "2/30Ne"},
        {"50tex", {S::Tex, 50}, "50tex"},    {"167dtex", {S::Dtex, 167}, "167dtex"},
        {"150den", {S::Den, 150}, "150den"}, {"3/150 DEN", {S::Den, 150, 3}, "3/150den"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(LeggiTitolo(c.testo), c.titolo);
        EXPECT_EQ(ScriviTitolo(c.titolo), c.scritto);
        // The canonical text must itself be readable: " 2 / 48 nm " is written as "2/48Nm", and
        // that has to give 48 Nm in two plies again.
        EXPECT_EQ(LeggiTitolo(ScriviTitolo(c.titolo)), c.titolo);
    }
}

TEST(Titolo, AFigureWhoseShortestFormTakesAnExponentIsWrittenInDigits) {
    // The reader refuses an exponent, so a count written with one would not come back.
    const struct {
        Titolo titolo;
        const char* scritto;
    } casi[] = {
        {{S::Tex, 0.0001}, "0.0001tex"},
        {{S::Den, 100000}, "100000den"},
        {{S::Nm, 2e7, 3}, "3/20000000Nm"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scritto);
        EXPECT_EQ(ScriviTitolo(c.titolo), c.scritto);
        EXPECT_EQ(LeggiTitolo(ScriviTitolo(c.titolo)), c.titolo);
    }
}

TEST(Titolo, EverySystemWeighsThroughTex) {
    // tex = 1000/Nm = 590.5/Ne = dtex/10 = denier/9, times the plies: the grams of 1000 m.
    const struct {
        // The ply count multiplies the single thread's weight: 20 Ne in two plies is 590.5 / 20 *
        // 2 = 59.05 tex, and 90 denier in three plies is 90 / 9 * 3 = 30.
        Titolo titolo;
        double tex;
    } casi[] = {
        {{S::Nm, 40}, 25},          {{S::Nm, 48, 2}, 1000.0 / 24},
        {{S::Ne, 30}, 590.5 / 30},  {{S::Ne, 20, 2}, 59.05},
        {{S::Tex, 40}, 40},         {{S::Dtex, 167}, 16.7},
        {{S::Den, 150}, 150.0 / 9}, {{S::Den, 90, 3}, 30},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(ScriviTitolo(c.titolo));
        EXPECT_NEAR(c.titolo.Tex(), c.tex, 1e-9);
        EXPECT_NEAR(c.titolo.Grammi(1000), c.tex, 1e-9);
    }
    // Two plies of 48 Nm weigh as one of 24 Nm.
    EXPECT_DOUBLE_EQ((Titolo{S::Nm, 48, 2}).Grammi(1200), (Titolo{S::Nm, 24}).Grammi(1200));
}

TEST(Titolo, ARefusalQuotesTheTextAndSaysWhatIsWrong) {
    // The number ends where it stops being one, and the rest is taken as the unit: "3.5.1Nm" reads
    // 3.5 and then complains about ".1Nm".
    const struct {
        const char* testo;
        const char* perche;
    } casi[] = {
        {"", "manca il titolo"},  {"Nm", "manca il numero"},      {"-5Nm", "maggiore di 0"},
        {"0Nm", "maggiore di 0"}, {"0.0tex", "maggiore di 0"},    {"30", "manca l'unita'"},
        {"30kg", "\"kg\""},       {"1e308Nm", "senza esponente"}, {"1e3Nm", "senza esponente"},
        {"0/48Nm", "almeno 1"},   {"2.5/48Nm", "capi"},           {"2/Nm", "manca il numero"},
        {"3.5.1Nm", "\".1Nm\""},  {".Nm", "manca il numero"},
    };
    for (const auto& c : casi) {
        try {
            LeggiTitolo(c.testo);
            ADD_FAILURE() << c.testo << ": accepted";
        } catch (const Errore& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("\"" + std::string(c.testo) + "\""), std::string::npos) << m;
            EXPECT_NE(m.find(c.perche), std::string::npos) << m;
        }
    }
    // A long text is shortened in the message, not echoed whole.
    try {
        // 400 nines exceed the largest double, about 1.8e308, so the value is refused as out of
        // range.
        LeggiTitolo(std::string(400, '9') + "Nm");
        ADD_FAILURE() << "400 digits accepted";
    } catch (const Errore& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
        EXPECT_NE(std::string(e.what()).find("fuori misura"), std::string::npos) << e.what();
    }
}

// The comma both separates items and marks decimals: in "C = 48,5Nm,D=24 Nm" the first comma
// belongs to 48.5 and the second starts D.
TEST(Titolo, ListsKeepEveryColourTheyName) {
    // A blank after a comma used to make the colour " B", which no note has.
    EXPECT_EQ(
        LeggiTitoli("A=30Nm, B=2/48Nm , C = 48,5Nm,D=24 Nm"),
        (std::map<std::string, Titolo>{
            {"A", {S::Nm, 30}}, {"B", {S::Nm, 48, 2}}, {"C", {S::Nm, 48.5}}, {"D", {S::Nm, 24}}}));
    EXPECT_EQ(LeggiPrezzi("A=12.5, B=9,C=8,5"),
              (std::map<std::string, double>{{"A", 12.5}, {"B", 9}, {"C", 8.5}}));
    // Refused here are a tail that is no item, an empty item, a blank name, a missing value and a
    // letter given twice.
    for (const char* cattivo :
         {"A=30Nm,5", "A=30Nm,,B=2tex", "A=30Nm, ", " =30Nm", "A=", "A=30Nm,A=2/60Nm"})
        EXPECT_THROW(LeggiTitoli(cattivo), Errore) << cattivo;
    for (const char* cattivo : {"A=-1", "A=dieci", "A=1e3", "A=", "A=1,B"})
        EXPECT_THROW(LeggiPrezzi(cattivo), Errore) << cattivo;
}

} // namespace
