/*
 * Checks the text helpers on a recording surface, which logs each drawing step instead of
 * painting, so positions, cut texts and fonts can be compared as exact numbers. StampaTesto is
 * followed from alignment through line ends and cutting to its handling of the font, then
 * AdattaTesto, the two comparisons and the font copy are tried alone. Fallisci makes one kind of
 * step fail, to show what the helpers still do then.
 */
#include <teliera/common.h>
#include <teliera/recording_surface.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace teliera;
using Tipo = RecordingSurface::Tipo;

// The recording surface measures 10 units a code point and 20 a line in its 10-point font.

TEST(StampaTesto, Allinea) {
    // Twelve letters are 120 wide: Destra starts at 500 - 120 = 380, Centrato at 500 - 60 = 440.
    // An unknown alignment such as 7 acts as Sinistra. With no line ends asked for, the returned
    // point is the end of the text on the same line.
    struct Caso {
        int32_t allineamento;
        float x;
        Punto fine;
    } casi[] = {{Sinistra, 500, {620, 100}},
                {Destra, 380, {500, 100}},
                {Centrato, 440, {560, 100}},
                {7, 500, {620, 100}}};
    for (const Caso& c : casi) {
        RecordingSurface s;
        const Punto p = StampaTesto("ABCDEFGHIJKL", s, 500, 100, 0, c.allineamento);
        const auto testi = s.Operazioni(Tipo::Testo);
        ASSERT_EQ(testi.size(), 1u);
        EXPECT_EQ(testi[0].x1, c.x) << c.allineamento;
        EXPECT_EQ(testi[0].y1, 100);
        EXPECT_EQ(p, c.fine) << c.allineamento;
    }
}

// Without a position the text starts at the surface's current one, so two letters from 70 end at
// 90.
TEST(StampaTesto, PosizioneCorrenteConMenoUno) {
    RecordingSurface s;
    s.SetCurrentX(70);
    s.SetCurrentY(30);
    EXPECT_EQ(StampaTesto("AB", s), (Punto{90, 30}));
    EXPECT_EQ(s.Operazioni(Tipo::Testo)[0].x1, 70);
}

// The block moves as a whole: AB, only 20 wide, also starts at 500 - 30 = 470. The one line end
// asked for comes after both lines, giving y = 100 + 2 * 20 + 0 = 140 and x back at the block's
// left edge.
TEST(StampaTesto, RigheSottoLaPrimaEACapo) {
    RecordingSurface s;
    const Punto p = StampaTesto("AB\r\nCDE", s, 500, 100, 1, Destra);
    const auto testi = s.Operazioni(Tipo::Testo);
    ASSERT_EQ(testi.size(), 2u);
    // Aligned on the whole text's width (its widest line, 30).
    EXPECT_EQ(testi[0].x1, 470);
    EXPECT_EQ(testi[0].y1, 100);
    EXPECT_EQ(testi[1].x1, 470);
    EXPECT_EQ(testi[1].y1, 120);
    EXPECT_EQ(p, (Punto{470, 140}));
}

// From x = 40 there are 60 units to the edge, room for five letters and the ellipsis.
TEST(StampaTesto, TagliaAlBordoDestro) {
    RecordingSurface s(100, 100);
    StampaTesto("ABCDEFGHIJ", s, 40, 0);
    EXPECT_EQ(s.Testi(), std::vector<std::string>{"ABCDE\u2026"});
}

TEST(StampaTesto, FontDatiSoloPerLaChiamata) {
    RecordingSurface s;
    const QFont prima = s.Font();
    const Punto p = StampaTesto("AB", s, 0, 0, 1, Sinistra,
                                {.FontName = "Liberation Serif",
                                 .FontSize = 20,
                                 .FontBold = true,
                                 .FontItalic = true,
                                 .FontUnderline = true,
                                 .FontStrikethrough = true});
    const auto op = s.Operazioni(Tipo::Testo).at(0);
    EXPECT_EQ(op.fontName, "Liberation Serif");
    EXPECT_EQ(op.fontSize, 20);
    EXPECT_TRUE(op.fontBold);
    EXPECT_EQ(p, (Punto{0, 40})); // the line end in the 20-point font
    EXPECT_EQ(s.Font(), prima);
}

// The failed drawing step must not leave StampaTesto as an exception, nor keep the caller's font
// from coming back.
TEST(StampaTesto, FontRipristinatoAncheQuandoUnPassoFallisce) {
    RecordingSurface s;
    const QFont prima = s.Font();
    s.Fallisci(Tipo::Testo);
    StampaTesto("AB", s, 0, 0, 1, Destra, {.FontSize = 30});
    EXPECT_EQ(s.Font(), prima);
    // The line end still moves down, in the font that was set.
    EXPECT_EQ(s.CurrentY(), 60);
}

TEST(AdattaTesto, Casi) {
    struct Caso {
        const char* testo;
        float larghezza;
        const char* atteso;
    } casi[] = {
        {"ABC", 30, "ABC"},                                           // fits exactly
        {"ABCDEF", 45, "ABC\u2026"},                                  // ABC… is 40, ABCD… 50
        {"ABCDEF", 10, "\u2026"},                                     // only the ellipsis fits
        {"ABCDEF", 5, "\u2026"},                                      // not even the ellipsis
        {"", -100, ""},                                               // the empty text stays
        {"\u00e0\u00e8\u00ec\u00f2\u00f9", 35, "\u00e0\u00e8\u2026"}, // whole code points
    };
    // A new surface for each case keeps the font and position of one from reaching the next.
    for (const Caso& c : casi) {
        RecordingSurface s;
        EXPECT_EQ(AdattaTesto(s, c.testo, c.larghezza), c.atteso) << c.testo << " " << c.larghezza;
    }
}

// Without a measure nothing can be judged too wide, so the text comes back uncut although it would
// need 60 units.
TEST(AdattaTesto, SuperficieCheNonMisuraRestituisceIlTesto) {
    RecordingSurface s;
    s.Fallisci(Tipo::Misura);
    EXPECT_EQ(AdattaTesto(s, "ABCDEF", 10), "ABCDEF");
}

// On equal arguments Massimo returns the second and Minimo the first.
TEST(MassimoMinimo, ValoriUgualiDannoLArgomentoDetto) {
    EXPECT_EQ(Massimo(2, 3), 3);
    EXPECT_EQ(Massimo(3, 2), 3);
    EXPECT_EQ(Minimo(2, 3), 2);
    EXPECT_EQ(Minimo(3, 2), 2);
    // 0.0 and -0.0 compare equal: the sign shows which argument came back.
    EXPECT_TRUE(std::signbit(Massimo(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(Massimo(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(Minimo(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(Minimo(0.0, -0.0)));
}

// DemiBold lies between normal and bold, so a copy that carried only a bold flag would lose it.
TEST(CopiaFont, CopiaGliAttributi) {
    QFont f(QStringLiteral("Liberation Mono"), 13);
    f.setItalic(true);
    f.setUnderline(true);
    f.setStrikeOut(true);
    f.setWeight(QFont::DemiBold);
    const QFont c = CopiaFont(f);
    EXPECT_EQ(c.family(), f.family());
    EXPECT_EQ(c.pointSizeF(), 13);
    EXPECT_EQ(c.weight(), QFont::DemiBold);
    EXPECT_TRUE(c.italic() && c.underline() && c.strikeOut());
}
