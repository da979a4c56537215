// The colour letters: A to Z at first, set in the settings dialog, given to the control with
// SetLettere and kept between runs; beside them the colour of each, for WIF files.

#include "colori_lettere.h"
#include "demo_helpers.h"
#include "dialogo_impostazioni.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace teliera;
using test::DemoTest;

namespace {

TEST_F(DemoTest, LettereDaAaZPoiQuelleScelte) {
    EXPECT_EQ(t().Vista().Lettere(), demo::LetterePredefinite());
    EXPECT_EQ(demo::LetterePredefinite().size(), 26);

    dialoghi.scelte.reset(); // cancelled
    Aziona("Impostazioni");
    EXPECT_EQ(t().Vista().Lettere(), demo::LetterePredefinite());

    const QStringList scelte{"A", "K", "é"};
    const MappaColori colori{{"K", {1, 2, 3}}, {"é", {250, 0, 7}}};
    dialoghi.scelte = demo::Impostazioni{scelte, colori};
    Aziona("Impostazioni");
    EXPECT_EQ(t().Vista().Lettere(), scelte);

    demo::FinestraDemo dopo(impostazioni, dialoghi);
    EXPECT_EQ(dopo.Controllo().Vista().Lettere(), scelte);
    dialoghi.scelte.reset();
    dopo.findChild<QAction*>("Impostazioni")->trigger();
    EXPECT_EQ(dialoghi.offerte.Lettere, scelte);
    EXPECT_EQ(dialoghi.offerte.Colori, colori) << "the colours are kept between runs";
}

// The settings file may be edited by hand: what does not read is left out, the rest kept.
TEST(ColoriLettere, TestiNelleImpostazioni) {
    const MappaColori colori{{"A", {255, 0, 0}}, {"=", {0, 0, 0}}, {"é", {1, 2, 3}}};
    EXPECT_EQ(demo::ColoriDaTesti(demo::TestiColori(colori)), colori);
    EXPECT_EQ(demo::ColoriDaTesti({"B=1,2,3", "AB=1,2,3", "C=1,2", "D=1,2,256", "E=x,1,2", "F",
                                   "=1,2,3", " =1,2,3", "G= 4, 5 ,6"}),
              (MappaColori{{"B", {1, 2, 3}}, {"G", {4, 5, 6}}}));
    EXPECT_EQ(demo::ColoreLettera(colori, "A"), QColor(255, 0, 0));
    const ColoreRGB z = ColoreStandard("Z");
    EXPECT_EQ(demo::ColoreLettera(colori, "Z"), QColor(z.r, z.g, z.b));
}

// A swatch beside each letter shows its colour; a click asks for another; a letter taken out of
// the list takes its colour with it; "Colori predefiniti" forgets them all.
TEST(DialogoImpostazioni, CampioniDeiColori) {
    QStringList chiesti;
    demo::DialogoImpostazioni d({{"A", "B"}, {{"B", {0, 0, 255}}, {"Q", {1, 1, 1}}}}, nullptr,
                                [&](QWidget*, const QString& lettera, const QColor& attuale) {
                                    chiesti << lettera + attuale.name();
                                    return std::optional<QColor>(QColor(10, 20, 30));
                                });
    const auto campione = [&](const char* lettera) {
        return d.findChild<QToolButton*>(QString("Colore") + lettera);
    };
    const auto colore = [&](const char* lettera) {
        return campione(lettera)->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    ASSERT_NE(campione("A"), nullptr);
    ASSERT_NE(campione("B"), nullptr);
    EXPECT_EQ(campione("Q"), nullptr) << "only the letters of the list";
    EXPECT_EQ(colore("B"), QColor(0, 0, 255));
    EXPECT_EQ(colore("A"), demo::ColoreLettera({}, "A"));

    QTest::mouseClick(campione("A"), Qt::LeftButton);
    EXPECT_EQ(chiesti, QStringList{"A" + demo::ColoreLettera({}, "A").name()});
    EXPECT_EQ(colore("A"), QColor(10, 20, 30));
    EXPECT_EQ(d.Valore().Colori, (MappaColori{{"A", {10, 20, 30}}, {"B", {0, 0, 255}}}));

    auto* lettere = d.findChild<QLineEdit*>("Lettere");
    lettere->setText("AC");
    ASSERT_NE(campione("C"), nullptr);
    EXPECT_EQ(campione("B"), nullptr);
    EXPECT_EQ(d.Valore().Colori, (MappaColori{{"A", {10, 20, 30}}}));

    QTest::mouseClick(d.findChild<QPushButton*>("ColoriPredefiniti"), Qt::LeftButton);
    EXPECT_TRUE(d.Valore().Colori.empty());
    EXPECT_EQ(colore("A"), demo::ColoreLettera({}, "A"));
}

TEST(LettereDaTesto, OgniCarattereUnaLettera) {
    struct Caso {
        QString testo;
        QStringList lettere;
    };
    const Caso casi[] = {
        {"ABC", {"A", "B", "C"}},
        {" A b  B a ", {"A", "b"}}, // blanks skipped, the same letter in other case once
        {"", {}},
        {QString::fromUtf8("ÀĀ\U0001D400"), {"À", "Ā", QString::fromUtf8("\U0001D400")}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(demo::LettereDaTesto(c.testo), c.lettere) << c.testo.toStdString();
}

TEST(DialogoImpostazioni, SenzaLettereNonSiConferma) {
    demo::DialogoImpostazioni d({{"A", "B"}, {}});
    auto* campo = d.findChild<QLineEdit*>("Lettere");
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text(), "AB");
    QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    campo->setText("  ");
    EXPECT_FALSE(ok->isEnabled());
    campo->setText("xyz");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(d.Valore().Lettere, QStringList({"x", "y", "z"}));
}

} // namespace
