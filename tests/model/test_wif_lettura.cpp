/*
 * Checks how a WIF file is turned into a note for one side of the cloth, warp or weft. LeggiWIF
 * gives every thread a palette entry, from its own line or from the default Color, hands out
 * letters by first use and compresses the order into runs and groups. A private section can supply
 * the original note instead, but only if it agrees with the thread colours; otherwise it is set
 * aside with a reason and the reading goes on. Malformed standard sections raise ErroreWIF, which
 * carries the section and line.
 */
#include <teliera/gruppo.h>
#include <teliera/wif.h>

#include <gtest/gtest.h>

#include <string>

using namespace teliera;

namespace {

// Red, blue and green as entries 1, 2 and 3 of a 0..255 palette.
const std::string TAVOLOZZA = "[COLOR PALETTE]\nEntries=3\nRange=0,255\n"
                              "[COLOR TABLE]\n1=255,0,0\n2=0,0,255\n3=0,255,0\n";

// Flattens a mapping to one line so that a mismatch is readable in the test output. Each entry
// ends with a blank, so the expected strings below end with one too.
std::string Mappa(const MappaColori& m) {
    std::string out;
    for (const auto& [l, c] : m)
        out += l + "=" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
               std::to_string(c.b) + " ";
    return out;
}

} // namespace

// Channels are scaled as (value - min) * 255 / (max - min): 500 in 0..999 gives 127.6, hence 128.
// Halves go to the even neighbour, and two cases are needed to pin that: 1 in 0..2 is 127.5 and
// becomes 128, while 11 in 10..520 is 0.5 and becomes 0.
TEST(WifLettura, ColourOrders) {
    const struct {
        const char* caso;
        // In the case "letters by first use", threads 1 and 2 have no line and take the default
        // entry 2, which becomes A; thread 3 brings entry 3 as B and thread 4 entry 1 as C. The
        // entry number plays no part in the letter.
        std::string testo;
        // Selects which pair of sections is read, [WARP] with [WARP COLORS] or [WEFT] with [WEFT
        // COLORS].
        OrditoTramaEnum lato;
        const char* sviluppo;
        const char* mappa;
    } casi[] = {
        {"default and lines", TAVOLOZZA + "[WARP]\nThreads=5\nColor=1\n[WARP COLORS]\n3=2\n4=2\n",
         OrditoTramaEnum::Ordito, "AABBA", "A=255,0,0 B=0,0,255 "},
        {"letters by first use, not by entry",
         TAVOLOZZA + "[WARP]\nThreads=4\nColor=2\n[WARP COLORS]\n3=3\n4=1\n",
         OrditoTramaEnum::Ordito, "AABC", "A=0,0,255 B=0,255,0 C=255,0,0 "},
        {"lines in any order, no default",
         TAVOLOZZA + "[WARP]\nThreads=3\n[WARP COLORS]\n3=1\n1=1\n2=3\n", OrditoTramaEnum::Ordito,
         "ABA", "A=255,0,0 B=0,255,0 "},
        {"no colours section", TAVOLOZZA + "[WARP]\nThreads=3\nColor=3\n", OrditoTramaEnum::Ordito,
         "AAA", "A=0,255,0 "},
        {"weft beside a warp",
         TAVOLOZZA + "[WARP]\nThreads=2\nColor=1\n[WEFT]\nThreads=3\nColor=2\n"
                     "[WEFT COLORS]\n2=3\n",
         OrditoTramaEnum::trama, "ABA", "A=0,0,255 B=0,255,0 "},
        {"no threads", "[WARP]\nThreads=0\n", OrditoTramaEnum::Ordito, "", ""},
        {"same colour in two entries stays two letters",
         "[COLOR TABLE]\n1=9,9,9\n2=9,9,9\n[WARP]\nThreads=2\nColor=1\n[WARP COLORS]\n2=2\n",
         OrditoTramaEnum::Ordito, "AB", "A=9,9,9 B=9,9,9 "},
        {"range 0..999 scaled",
         "[COLOR PALETTE]\nRange=0,999\n[COLOR TABLE]\n1=999,500,0\n[WARP]\nThreads=1\nColor=1\n",
         OrditoTramaEnum::Ordito, "A", "A=255,128,0 "},
        {"range halves to even",
         "[COLOR PALETTE]\nRange=0,2\n[COLOR TABLE]\n1=1,2,0\n[WARP]\nThreads=1\nColor=1\n",
         OrditoTramaEnum::Ordito, "A", "A=128,255,0 "},
        {"range with a minimum",
         "[COLOR PALETTE]\nRange=10,520\n[COLOR TABLE]\n1=11,10,520\n[WARP]\nThreads=1\nColor=1\n",
         OrditoTramaEnum::Ordito, "A", "A=0,0,255 "},
        {"case, blanks, comments, CR LF, unknown sections and keys",
         "\xEF\xBB\xBF; made by hand\r\n[wif]\r\nversion = 1.1\r\n[Color Table]\r\n 1 = 1 , 2 , 3 "
         "\r\n[threading]\r\n1=1\r\n[warp]\r\nunits=centimeters\r\nTHREADS = 2 ; two\r\n"
         "color=1\r\n[Warp Colors]\r\n2 = 1\r\n",
         OrditoTramaEnum::Ordito, "AA", "A=1,2,3 "},
        {"a section written twice",
         TAVOLOZZA + "[WARP]\nThreads=3\n[WARP COLORS]\n1=1\n[WEFT]\nThreads=1\n"
                     "[WARP COLORS]\n2=2\n3=2\n",
         OrditoTramaEnum::Ordito, "ABB", "A=255,0,0 B=0,0,255 "},
    };
    for (const auto& c : casi) {
        const NotaWIF n = LeggiWIF(c.testo, c.lato);
        // Fatal, because the lines below dereference the note.
        ASSERT_TRUE(n.nota) << c.caso;
        EXPECT_EQ(n.nota->Sviluppo(), c.sviluppo) << c.caso;
        // The note returned is a root, attached to no other group.
        EXPECT_EQ(n.nota->Padre(), nullptr) << c.caso;
        EXPECT_EQ(Mappa(n.mappa), c.mappa) << c.caso;
    }
}

TEST(WifLettura, NoteIsCompressed) {
    // AABCBCBCBCDDDDD: runs become entries, the repeated BC a group.
    const std::string testo = "[COLOR TABLE]\n1=1,1,1\n2=2,2,2\n3=3,3,3\n4=4,4,4\n"
                              "[WEFT]\nThreads=15\nColor=4\n[WEFT COLORS]\n1=1\n2=1\n"
                              "3=2\n4=3\n5=2\n6=3\n7=2\n8=3\n9=2\n10=3\n";
    // Threads 11 to 15 have no line and fall back to Color=4, which gives 5D. The blank after "*4"
    // keeps the repeat from running into the 5.
    EXPECT_EQ(LeggiWIF(testo, OrditoTramaEnum::trama).nota->ToNODUX(), "2A(1B1C)*4 5D");
}

TEST(WifLettura, GivenLetters) {
    // The threads are red, blue, green, red.
    const std::string testo = TAVOLOZZA + "[WARP]\nThreads=4\nColor=1\n[WARP COLORS]\n2=2\n3=3\n";
    const ColoreRGB rosso{255, 0, 0}, blu{0, 0, 255}, giallo{255, 255, 0};

    // A letter whose colour the file uses takes it; the others get the letters left, by first use.
    NotaWIF n = LeggiWIF(testo, OrditoTramaEnum::Ordito, {{"A", blu}, {"R", rosso}});
    EXPECT_EQ(n.nota->Sviluppo(), "RABR");
    EXPECT_EQ(Mappa(n.mappa), "A=0,0,255 B=0,255,0 R=255,0,0 ");

    // Letters the file does not need are left out of the mapping but still not handed out.
    n = LeggiWIF(testo, OrditoTramaEnum::Ordito, {{"A", giallo}, {"x", blu}});
    EXPECT_EQ(n.nota->Sviluppo(), "BxCB");
    EXPECT_EQ(Mappa(n.mappa), "B=255,0,0 C=0,255,0 x=0,0,255 ");

    // A letter must be a single character that NODUX does not use for its own syntax, as it does
    // digits, brackets and blanks. A bad one is refused even though the file does contain its
    // colour.
    for (const char* cattiva : {"", "AB", "1", "(", " "})
        EXPECT_THROW(LeggiWIF(testo, OrditoTramaEnum::Ordito, {{cattiva, rosso}}), Errore)
            << '"' << cattiva << '"';
}

// There are 26 + 26 = 52 letters to hand out, so a 53rd colour in use cannot be named and the
// reading fails.
TEST(WifLettura, MoreColoursThanLetters) {
    std::string testo = "[COLOR TABLE]\n";
    for (int i = 1; i <= 53; ++i)
        testo += std::to_string(i) + "=" + std::to_string(i) + ",0,0\n";
    testo += "[WARP]\nThreads=53\n[WARP COLORS]\n";
    for (int i = 1; i <= 53; ++i)
        testo += std::to_string(i) + "=" + std::to_string(i) + "\n";
    EXPECT_THROW(LeggiWIF(testo, OrditoTramaEnum::Ordito), Errore);

    // 52 colours fit, upper case first.
    const auto fine = testo.rfind("53=53\n");
    std::string ridotto = testo.substr(0, fine);
    // The thread count has to drop with the line: there is no default Color, so a thread 53
    // without a line would be an error of its own. Colour 53 stays in the table, which shows that
    // only colours in use need a letter.
    ridotto.replace(ridotto.find("Threads=53"), 10, "Threads=52");
    const NotaWIF n = LeggiWIF(ridotto, OrditoTramaEnum::Ordito);
    EXPECT_EQ(n.nota->Sviluppo(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(WifLettura, BadFiles) {
    const std::string w = "[COLOR TABLE]\n1=255,0,0\n2=0,0,255\n[WARP]\nThreads=3\n"; // lines 1-5
    // The palette is checked even where no thread depends on it: an entry beyond Entries fails
    // although the only thread uses entry 1, and an inverted Range fails with Threads=0. A number
    // too big for its type, such as the 20 digits of Threads, is reported as not being a number.
    const struct {
        const char* caso;
        std::string testo;
        const char* sezione;
        // The line at fault, or the nearest one to blame. A thread without colour points to the
        // Threads line, a missing Threads to the section header, and a missing section has no line
        // at all, hence 0.
        int riga;
        const char* cosa;
    } casi[] = {
        {"thread past Threads", w + "Color=1\n[WARP COLORS]\n4=2\n", "WARP COLORS", 8,
         "il filo 4 esce da 1..3"},
        {"thread 0", w + "Color=1\n[WARP COLORS]\n0=2\n", "WARP COLORS", 8, "il filo 0"},
        {"entry not in the table", w + "Color=1\n[WARP COLORS]\n2=1\n3=7\n", "WARP COLORS", 9,
         "la voce di tavolozza 7 non e' in [COLOR TABLE]"},
        {"default entry not in the table", w + "Color=5\n", "WARP", 6, "la voce di tavolozza 5"},
        {"entry 0", w + "Color=0\n", "WARP", 6, "la voce di tavolozza 0 non esiste"},
        {"no table at all", "[WARP]\nThreads=1\nColor=1\n", "WARP", 3, "non e' in [COLOR TABLE]"},
        {"thread not a number", w + "Color=1\n[WARP COLORS]\nx=2\n", "WARP COLORS", 8,
         "\"x\" non e' un numero"},
        {"entry not a number", w + "Color=1\n[WARP COLORS]\n2=2.0\n", "WARP COLORS", 8,
         "\"2.0\" non e' un numero"},
        {"Threads not a number", "[WARP]\nThreads=tre\n", "WARP", 2, "\"tre\" non e' un numero"},
        {"Threads negative", "[WARP]\nThreads=-1\n", "WARP", 2, "non e' un numero"},
        {"Threads past the limit", "[WARP]\nThreads=1000001\nColor=1\n", "WARP", 2,
         "supera il limite di 1000000 fili"},
        {"Threads out of any range", "[WARP]\nThreads=99999999999999999999\n", "WARP", 2,
         "non e' un numero"},
        {"colour not a number", "[COLOR TABLE]\n1=255,0,zz\n[WARP]\nThreads=1\nColor=1\n",
         "COLOR TABLE", 2, "\"zz\" non e' un numero"},
        {"colour with two values", "[COLOR TABLE]\n1=255,0\n[WARP]\nThreads=1\nColor=1\n",
         "COLOR TABLE", 2, "non ha 3 valori"},
        {"colour past the range",
         "[COLOR PALETTE]\nRange=0,255\n[COLOR TABLE]\n1=256,0,0\n[WARP]\nThreads=1\nColor=1\n",
         "COLOR TABLE", 4, "esce da Range 0..255"},
        {"entry past Entries",
         "[COLOR PALETTE]\nEntries=1\n[COLOR TABLE]\n1=1,1,1\n2=2,2,2\n[WARP]\nThreads=1\n"
         "Color=1\n",
         "COLOR TABLE", 5, "supera Entries (1)"},
        {"entry written twice", "[COLOR TABLE]\n1=1,1,1\n1=2,2,2\n[WARP]\nThreads=1\nColor=1\n",
         "COLOR TABLE", 3, "gia' alla riga 2"},
        {"range upside down", "[COLOR PALETTE]\nRange=255,0\n[WARP]\nThreads=0\n", "COLOR PALETTE",
         2, "Range"},
        {"range cut by a comment", "[COLOR PALETTE]\nRange=0;255\n[WARP]\nThreads=0\n",
         "COLOR PALETTE", 2, "non ha 2 valori"},
        {"no colours and no default", w, "WARP", 5,
         "il filo 1 non ha colore in [WARP COLORS] e manca Color"},
        {"a thread left without colour", w + "[WARP COLORS]\n1=1\n3=1\n", "WARP", 5,
         "il filo 2 non ha colore"},
        {"thread given twice", w + "Color=1\n[WARP COLORS]\n2=1\n2=2\n", "WARP COLORS", 9,
         "il filo 2 ha gia' un colore alla riga 8"},
        {"Threads given twice", w + "Threads=4\nColor=1\n", "WARP", 6, "Threads ripetuto"},
        {"line without '='", w + "Color=1\n[WARP COLORS]\n2\n", "WARP COLORS", 8, "senza '='"},
        {"no warp section", "[WEFT]\nThreads=1\n", "WARP", 0, "manca la sezione"},
        {"no Threads", "[COLOR TABLE]\n[WARP]\nColor=1\n", "WARP", 2, "manca Threads"},
        {"header without ']'", w + "Color=1\n[WARP COLORS\n2=2\n", "WARP COLORS", 7, "']'"},
    };
    for (const auto& c : casi) {
        try {
            LeggiWIF(c.testo, OrditoTramaEnum::Ordito);
            ADD_FAILURE() << c.caso << ": read without error";
        } catch (const ErroreWIF& e) {
            EXPECT_EQ(e.Sezione(), c.sezione) << c.caso;
            EXPECT_EQ(e.Riga(), c.riga) << c.caso;
            const std::string testo = e.what();
            EXPECT_NE(testo.find(c.cosa), std::string::npos) << c.caso << ": " << testo;
            EXPECT_NE(testo.find("[" + std::string(c.sezione) + "]"), std::string::npos) << testo;
            if (c.riga > 0) {
                EXPECT_NE(testo.find("riga " + std::to_string(c.riga)), std::string::npos) << testo;
            }
        }
    }
}

// The asked side alone decides: the same text reads as a warp and fails as a weft.
TEST(WifLettura, WeftErrorsNameTheWeft) {
    const std::string testo = "[COLOR TABLE]\n1=1,1,1\n[WARP]\nThreads=1\nColor=1\n"
                              "[WEFT]\nThreads=2\n[WEFT COLORS]\n3=1\n";
    EXPECT_EQ(LeggiWIF(testo, OrditoTramaEnum::Ordito).nota->Sviluppo(), "A");
    try {
        LeggiWIF(testo, OrditoTramaEnum::trama);
        FAIL();
    } catch (const ErroreWIF& e) {
        // Threads 1 and 2 of the weft have no colour either, but the line for thread 3, outside
        // 1..2, is what gets reported.
        EXPECT_EQ(e.Sezione(), "WEFT COLORS");
        EXPECT_EQ(e.Riga(), 9);
    }
}

namespace {

// A warp of 12 threads, AABBB then the same again, then AB: red 1, blue 2.
const std::string DODICI = "[WIF]\r\nVersion=1.1\r\n[CONTENTS]\r\nTELIERA=true\r\n"
                           "[COLOR TABLE]\r\n1=255,0,0\r\n2=0,0,255\r\n"
                           "[WARP]\r\nThreads=12\r\nColor=2\r\n"
                           "[WARP COLORS]\r\n1=1\r\n2=1\r\n6=1\r\n7=1\r\n11=1\r\n";

} // namespace

// The note of the private section comes back, with its own letters and groups, only when its
// expansion is the file's colour order; otherwise the order is compressed and the reason kept.
TEST(WifLettura, PrivateSectionGivesTheGroupsBack) {
    // The file's order is AABBBAABBBAB. A note's letters must pair one to one with palette
    // entries: in "(2R3Q)*2 2R" thread 12 is R where the file has Q's entry, and in "2R3Q2S3Q1R1Q"
    // thread 6 brings S for the entry that already belongs to R.
    const struct {
        const char* caso;
        std::string sezione;
        // The three outcomes: compressa when there is no private section, teliera when its note is
        // accepted, scartata when it is present but cannot be used.
        FormaWIF forma;
        // When the section is not used this is the compressed order with letters A and B. The
        // repeated AABBB stays ungrouped there, so only the private section can bring "(2R3Q)*2"
        // back.
        const char* nodux;
        // Part of the reason expected for a refusal. In "(2R3Q*2" the bracket is still open at the
        // '*', which is the sixth character, hence "colonna 6".
        const char* motivo;
    } casi[] = {
        {"no section", "", FormaWIF::compressa, "2A3B2A3B1A1B", ""},
        {"its own letters", "[TELIERA]\r\nVersione=1\r\nOrdito=(2R3Q)*2 1R1Q\r\n",
         FormaWIF::teliera, "(2R3Q)*2 1R1Q", ""},
        {"unknown keys skipped",
         "[TELIERA]\r\nFilati=R 30Nm\r\nversione=1\r\nordito=2R(3Q2R)*1 "
         "3Q1R1Q\r\nTrama=9Z\r\n",
         FormaWIF::teliera, "2R3Q2R3Q1R1Q", ""},
        {"edited elsewhere", "[TELIERA]\r\nVersione=1\r\nOrdito=(2R3Q)*2 2R\r\n",
         FormaWIF::scartata, "2A3B2A3B1A1B", "al filo 12"},
        {"two letters on one entry", "[TELIERA]\r\nVersione=1\r\nOrdito=2R3Q2S3Q1R1Q\r\n",
         FormaWIF::scartata, "2A3B2A3B1A1B", "al filo 6"},
        {"fewer threads", "[TELIERA]\r\nVersione=1\r\nOrdito=(2R3Q)*2\r\n", FormaWIF::scartata,
         "2A3B2A3B1A1B", "i 12 fili"},
        {"one thread more", "[TELIERA]\r\nVersione=1\r\nOrdito=(2R3Q)*2 1R1Q1R\r\n",
         FormaWIF::scartata, "2A3B2A3B1A1B", "i 12 fili"},
        {"only the weft", "[TELIERA]\r\nVersione=1\r\nTrama=(2R3Q)*2 1R1Q\r\n", FormaWIF::scartata,
         "2A3B2A3B1A1B", "di questo lato"},
        {"NODUX that does not read", "[TELIERA]\r\nVersione=1\r\nOrdito=(2R3Q*2\r\n",
         FormaWIF::scartata, "2A3B2A3B1A1B", "colonna 6"},
        {"later version", "[TELIERA]\r\nVersione=2\r\nOrdito=(2R3Q)*2 1R1Q\r\n", FormaWIF::scartata,
         "2A3B2A3B1A1B", "Versione 2"},
        {"key twice", "[TELIERA]\r\nVersione=1\r\nOrdito=1R\r\nOrdito=1R\r\n", FormaWIF::scartata,
         "2A3B2A3B1A1B", "ripetuto"},
        // A few bytes claiming 10^9 threads are turned down before anything is expanded.
        {"a billion threads", "[TELIERA]\r\nVersione=1\r\nOrdito=(((1000R)*1000)*1000)*1\r\n",
         FormaWIF::scartata, "2A3B2A3B1A1B", "i 12 fili"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const NotaWIF n = LeggiWIF(DODICI + c.sezione, OrditoTramaEnum::Ordito);
        EXPECT_EQ(n.forma, c.forma);
        EXPECT_EQ(n.nota->ToNODUX(), c.nodux);
        EXPECT_NE(n.motivo.find(c.motivo), std::string::npos) << n.motivo;
        // A reason is present exactly when a section was set aside.
        EXPECT_EQ(n.motivo.empty(), c.forma != FormaWIF::scartata);
    }
    // R is passed in as 1,1,1, yet the mapping returns the file's red for it: an accepted note
    // keeps its own letters, and their colours come from the palette.
    const NotaWIF propria = LeggiWIF(DODICI + "[TELIERA]\r\nVersione=1\r\nOrdito=(2R3Q)*2 1R1Q\r\n",
                                     OrditoTramaEnum::Ordito, {{"R", {1, 1, 1}}}, true);
    EXPECT_EQ(propria.mappa, (MappaColori{{"Q", {0, 0, 255}}, {"R", {255, 0, 0}}}));
}

TEST(WifLettura, WhatRealFilesHold) {
    // 32768 in 0..65535 scales to 127.502 and so to 128. A key without '=' is tolerated in the
    // palette, warp and notes sections, while in [WARP COLORS] the same thing is an error.
    const struct {
        const char* caso;
        std::string testo;
        const char* sviluppo;
        const char* mappa;
    } casi[] = {
        {"range 0..65535",
         "[COLOR PALETTE]\nRange=0,65535\n[COLOR TABLE]\n1=65535,32768,0\n[WARP]\nThreads=2\n"
         "Color=1\n",
         "AA", "A=255,128,0 "},
        {"keys without a value in the palette and the warp",
         "[COLOR PALETTE]\nForm\n[COLOR TABLE]\n1=1,1,1\n[WARP]\nThreads=1\nColor=1\nSpacing\n"
         "[NOTES]\nno equals sign here\n",
         "A", "A=1,1,1 "},
        {"a notes line of a megabyte",
         "[NOTES]\n1=" + std::string(1 << 20, 'x') +
             "\n[COLOR TABLE]\n1=1,1,1\n[WARP]\n"
             "Threads=1\nColor=1\n",
         "A", "A=1,1,1 "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const NotaWIF n = LeggiWIF(c.testo, OrditoTramaEnum::Ordito);
        EXPECT_EQ(n.nota->Sviluppo(), c.sviluppo);
        EXPECT_EQ(Mappa(n.mappa), c.mappa);
    }
}
