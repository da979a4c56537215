#include <teliera/errore.h>
#include <teliera/intestazione.h>
#include <teliera/recording_surface.h>

#include <gtest/gtest.h>

using namespace teliera;
using Tipo = RecordingSurface::Tipo;

namespace {

// 100 × `alto` pixels at 96 dpi: 100 × `alto` units on a pixel surface.
QImage Logo(int alto = 50) {
    QImage logo(100, alto, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.setDotsPerMeterX(3780);
    logo.setDotsPerMeterY(3780);
    return logo;
}

} // namespace

// The band is 36 high (an 18-point line); the article is 14 points, the page text 10.
TEST(StampaIntestazione, SuPictureBox) {
    RecordingPictureBox s(1000, 500);
    const QFont prima = s.Font();
    StampaIntestazione(s, 20, "ART", Logo());

    const auto testi = s.Operazioni(Tipo::Testo);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0].testo, "Scheda articolo ");
    EXPECT_EQ(testi[0].fontName, "Verdana");
    EXPECT_EQ(testi[0].fontSize, 18);
    EXPECT_EQ(testi[0].x1, 20);
    EXPECT_EQ(testi[0].y1, 0);
    EXPECT_EQ(testi[1].testo, "ART");
    EXPECT_EQ(testi[1].fontSize, 14);
    EXPECT_EQ(testi[1].x1, 20 + 16 * 18);
    EXPECT_EQ(testi[1].y1, 4);

    const auto logo = s.Operazioni(Tipo::Immagine);
    ASSERT_EQ(logo.size(), 1u);
    // Taller than the band: scaled to its 36 units, 72 wide, right edge on the margin.
    EXPECT_EQ(logo[0].x1, 908);
    EXPECT_EQ(logo[0].y1, 0);

    const auto righe = s.Operazioni(Tipo::Linea);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].x1, 20);
    EXPECT_EQ(righe[0].y1, 36);
    EXPECT_EQ(righe[0].x2, 980);
    EXPECT_EQ(righe[0].y2, 36);
    EXPECT_EQ(righe[0].colore, 0);

    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_EQ(s.CurrentY(), 36 + 28);
    EXPECT_EQ(s.Font(), prima);
}

TEST(StampaIntestazione, NumeroDiPaginaSullaStampante) {
    RecordingPrinter s(1000, 1000);
    s.NewPage();
    StampaIntestazione(s, 20, "ART", Logo());
    const auto testi = s.Operazioni(Tipo::Testo);
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[2].testo, "Pag. 2");
    EXPECT_EQ(testi[2].fontSize, 10);
    EXPECT_EQ(testi[2].x1 + 6 * 10, 908 - 5); // ends 5 left of the logo
    EXPECT_EQ(testi[2].y1, 8);
    EXPECT_EQ(s.CurrentY(), 36 + 20);
}

TEST(StampaIntestazione, LogoPiuAltoDellaFasciaRidottoTenendoLaForma) {
    struct Caso {
        int alto;
        float x, y, larghezza, altezza; // in units of the pixel surface (3780 dots a metre)
    } casi[] = {
        {30, 880, 3, 100, 30}, // fits: natural size, centred on the band
        {36, 880, 0, 100, 36},
        {72, 930, 0, 50, 36}, // twice the band: half the size
    };
    for (const Caso& c : casi) {
        RecordingPrinter s(1000, 1000);
        StampaIntestazione(s, 20, "ART", Logo(c.alto));
        const auto logo = s.Operazioni(Tipo::Immagine).at(0);
        EXPECT_EQ(logo.x1, c.x) << c.alto;
        EXPECT_EQ(logo.y1, c.y) << c.alto;
        EXPECT_NEAR(s.ScaleX(logo.x2, Unit::Himetric, Unit::Pixel), c.larghezza, 0.05) << c.alto;
        EXPECT_NEAR(s.ScaleY(logo.y2, Unit::Himetric, Unit::Pixel), c.altezza, 0.05) << c.alto;
        EXPECT_EQ(s.Operazioni(Tipo::Testo).at(2).x1 + 60, c.x - 5) << c.alto;
    }
}

TEST(StampaIntestazione, LogoVuotoNonDisegnaNiente) {
    RecordingPrinter s(1000, 1000);
    StampaIntestazione(s, 20, "ART", QImage());
    EXPECT_TRUE(s.Operazioni(Tipo::Immagine).empty());
    // The page text then ends 5 left of the right margin.
    EXPECT_EQ(s.Operazioni(Tipo::Testo).at(2).x1 + 60, 980 - 5);
}

TEST(StampaIntestazione, ArticoloLungoTagliatoSoloAlBordo) {
    RecordingPictureBox s(600, 500);
    StampaIntestazione(s, 20, std::string(30, 'W'), Logo());
    const auto testi = s.Testi();
    ASSERT_EQ(testi.size(), 2u);
    // 292 are left right of 308: nineteen letters and the ellipsis (280) fit, twenty do not.
    EXPECT_EQ(testi[1], std::string(19, 'W') + "\u2026");
}

TEST(StampaIntestazione, FontRipristinatoQuandoLaSuperficieFallisce) {
    RecordingPictureBox s(1000, 500);
    const QFont prima = s.Font();
    s.Fallisci(Tipo::Immagine);
    EXPECT_THROW(StampaIntestazione(s, 20, "ART", Logo()), Errore);
    EXPECT_EQ(s.Font(), prima);
}
