/*
 * Checks the INI reader: sections and keys are found without regard to case, and entries and
 * errors carry the line number of the text, counted from 1.
 */
#include "ini.h"

#include <gtest/gtest.h>

using namespace teliera;

TEST(Ini, LineEndsKeepLineNumbers) {
    for (const char* fine : {"\n", "\r\n", "\r"}) {
        const std::string f = fine;
        const std::string testo = "[A]" + f + f + "x = 1" + f + "; nota" + f + "y=2 ; resto" + f;
        const TestoIni ini(testo);
        const SezioneIni* a = ini.Sezione("a");
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->voci.size(), 2u);
        EXPECT_EQ(a->voci[0].riga, 3);
        EXPECT_EQ(a->voci[0].valore, "1");
        EXPECT_EQ(a->voci[1].riga, 5);
        EXPECT_EQ(a->voci[1].valore, "2");
    }
}

TEST(Ini, SectionsKeysAndBrokenHeaders) {
    const TestoIni ini("\xEF\xBB\xBFprima=0\n[ Warp Colors ]\n1=2\nsenza uguale\n[other]\n"
                       "[WARP colors]\n\tKey\t=\tv w \n");
    EXPECT_EQ(ini.Sezione("missing"), nullptr);
    const SezioneIni* s = ini.Sezione("WARP COLORS");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->riga, 2);
    ASSERT_EQ(s->voci.size(), 3u); // both parts of the section, in text order
    EXPECT_FALSE(s->voci[1].uguale);
    EXPECT_EQ(s->voci[1].chiave, "senza uguale");
    ASSERT_EQ(s->Trova("KEY").size(), 1u);
    EXPECT_EQ(s->Trova("key")[0]->valore, "v w");
    // A header without entries still gives a section, not null.
    EXPECT_TRUE(ini.Sezione("OTHER")->voci.empty());

    try {
        TestoIni rotto("[WARP]\nThreads=2\n[WARP COLORS\n1=1\n");
        FAIL() << "header without ']' accepted";
    } catch (const ErroreIni& e) {
        EXPECT_EQ(e.riga, 3);
        EXPECT_EQ(e.linea, "[WARP COLORS");
    }
}
