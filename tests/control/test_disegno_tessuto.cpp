// The fabric picture: crossing colours, the shading of wide threads, the limits.

#include <teliera/disegno_tessuto.h>
#include <teliera/errore.h>
#include <teliera/lettura_nodux.h>

#include <gtest/gtest.h>

using namespace teliera;

namespace {

// Warp and weft of distinct colours, so that a pixel tells which one it shows.
const MappaColori Colori = {{"A", {200, 0, 0}},
                            {"B", {0, 150, 0}},
                            {"C", {10, 20, 30}},
                            {"X", {0, 0, 220}},
                            {"Y", {250, 250, 250}}};

} // namespace

TEST(DisegnoTessuto, FlatPixelsAreWarpWhereLiftedElseWeft) {
    const auto ordito = LeggiNODUX("3A(1B2C)*2 1D");
    const auto trama = LeggiNODUX("2X1Y");
    for (std::string_view nome : Armatura::Nomi()) {
        const Tessuto t(*ordito, *trama, Armatura::DaNome(nome), 23, 19);
        const QImage img = DisegnaTessuto(t, Colori, 1);
        ASSERT_EQ(img.size(), QSize(23, 19));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const auto f = static_cast<std::size_t>(x);
                const auto p = static_cast<std::size_t>(y);
                const QColor atteso = ColoreLettera(
                    Colori, t.Colori()[t.Intreccio().Alza(f, p) ? t.Ordito()[f] : t.Trama()[p]]);
                ASSERT_EQ(img.pixelColor(x, y), atteso) << nome << " at " << x << ',' << y;
            }
    }
}

TEST(DisegnoTessuto, WideThreadsAreShadedAcrossTheirWidth) {
    // Tela of one red warp and one blue weft: crossing (0,0) shows the warp, (1,0) the weft.
    const auto ordito = LeggiNODUX("1A");
    const auto trama = LeggiNODUX("1X");
    const Tessuto t(*ordito, *trama, Armatura::DaNome("tela"), 2, 2);
    for (int s : {2, 3})
        for (const QImage img = DisegnaTessuto(t, Colori, s); int y : {0, s - 1})
            for (int x = 0; x < 2 * s; ++x)
                EXPECT_EQ(img.pixelColor(x, y), x < s ? QColor(200, 0, 0) : QColor(0, 0, 220))
                    << "flat at " << s << " px";
    for (int s : {4, 7, 16}) {
        const QImage img = DisegnaTessuto(t, Colori, s);
        ASSERT_EQ(img.size(), QSize(2 * s, 2 * s));
        for (int a = 0; a < s; ++a)
            for (int b = 0; b < s; ++b) {
                // The warp: red only, the same down the thread, mirrored across it.
                const QColor o = img.pixelColor(a, b);
                EXPECT_EQ(o, img.pixelColor(a, 0));
                EXPECT_EQ(o, img.pixelColor(s - 1 - a, b));
                EXPECT_TRUE(o.green() == 0 && o.blue() == 0 && o.red() <= 200);
                // The weft beside it: blue only, the same along the pick.
                const QColor w = img.pixelColor(s + b, a);
                EXPECT_EQ(w, img.pixelColor(s, a));
                EXPECT_TRUE(w.red() == 0 && w.green() == 0 && w.blue() <= 220);
            }
        // Darker at the edges than on the crown, but still the thread's colour.
        EXPECT_LT(img.pixelColor(0, 0).red(), img.pixelColor(s / 2, 0).red() - 20) << s;
        EXPECT_GT(img.pixelColor(0, 0).red(), 130) << s;
        EXPECT_GE(img.pixelColor(s / 2, 0).red(), 190) << s;
    }
}

TEST(DisegnoTessuto, LettersWithoutAColourTakeTheirStandardOne) {
    const ColoreRGB z = ColoreStandard("Z");
    EXPECT_EQ(ColoreLettera(Colori, "Z"), QColor(z.r, z.g, z.b));
    EXPECT_EQ(ColoreLettera(Colori, "B"), QColor(0, 150, 0));
}

TEST(DisegnoTessuto, Limits) {
    const auto nota = LeggiNODUX("1A1B");
    const Tessuto t(*nota, *nota, Armatura::DaNome("saia2/2"), 1000, 1000);
    for (int s : {0, -1, ScalaMassimaTessuto + 1})
        EXPECT_THROW(DisegnaTessuto(t, {}, s), Errore) << s;
    // 1,000 threads at 9 px each way is 81 million pixels, past the limit: refused before any
    // memory is taken.
    EXPECT_THROW(DisegnaTessuto(t, {}, 9), Errore);
}

TEST(DisegnoTessuto, LargestScaleThatFits) {
    // The limit is 8192 x 8192 pixels: 2048 threads square fit at 4, one more does not.
    const struct {
        std::size_t fili, trame;
        int chiesta, attesa;
    } casi[] = {
        {2048, 2048, 4, 4}, {2049, 2049, 4, 3}, {4000, 4000, 4, 2}, {4096, 4096, 4, 2},
        {4097, 4096, 4, 1}, {8193, 8193, 4, 1}, {1, 1, 64, 64},     {1000, 1000, 64, 8},
    };
    for (const auto& c : casi) {
        const int s = ScalaCheEntra(c.fili, c.trame, c.chiesta);
        EXPECT_EQ(s, c.attesa) << c.fili << " x " << c.trame;
        const double pixel = double(c.fili) * double(c.trame);
        if (s > 1) {
            EXPECT_LE(pixel * s * s, double(LimitePixelTessuto));
        }
        if (s < c.chiesta) {
            EXPECT_GT(pixel * (s + 1) * (s + 1), double(LimitePixelTessuto));
        }
    }
}
