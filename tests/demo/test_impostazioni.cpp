// The colour letters: A to Z at first, set in the settings dialog, given to the control with
// SetLettere and kept between runs; beside them the colour of each, for WIF files; and the
// control's appearance, kept through its property bag.

#include "colori_lettere.h"
#include "demo_helpers.h"
#include "dialogo_impostazioni.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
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
    dialoghi.scelte = demo::Impostazioni{scelte, colori, {}};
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
    demo::DialogoImpostazioni d({{"A", "B"}, {{"B", {0, 0, 255}}, {"Q", {1, 1, 1}}}, {}}, nullptr,
                                [&](QWidget*, const QString& titolo, const QColor& attuale) {
                                    chiesti << titolo + attuale.name();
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
    EXPECT_EQ(chiesti, QStringList{"Colore della lettera A" + demo::ColoreLettera({}, "A").name()});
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
    demo::DialogoImpostazioni d({{"A", "B"}, {}, {}});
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

QFont Mono() {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPointSize(14);
    f.setBold(true);
    return f;
}

QStringList ChiaviControllo(QSettings& s) {
    s.sync();
    return s.allKeys().filter(QRegularExpression("^Teliera/"));
}

// The look chosen reaches the control, is saved at once and at exit, and a new run over the same
// file comes up with it; the defaults leave nothing in the file.
TEST_F(DemoTest, AspettoSceltoTenutoTraUnaSessioneEAltra) {
    dialoghi.scelte.reset();
    Aziona("Impostazioni");
    const demo::AspettoControllo predefinito{QApplication::font(), 0xFFFFFF, 0, 1, 1};
    EXPECT_EQ(dialoghi.offerte.Aspetto, predefinito);

    // Accepted as offered, and closed: nothing of the control's is written.
    dialoghi.scelte = dialoghi.offerte;
    Aziona("Impostazioni");
    w.close();
    EXPECT_EQ(ChiaviControllo(impostazioni), QStringList());

    const demo::AspettoControllo scelto{Mono(), 0x80FFFF, 0x800000, 0, 0};
    dialoghi.scelte = demo::Impostazioni{demo::LetterePredefinite(), {}, scelto};
    Aziona("Impostazioni");
    EXPECT_EQ(t().Font(), scelto.Font);
    EXPECT_EQ(t().BackColor(), scelto.BackColor);
    EXPECT_EQ(t().ForeColor(), scelto.ForeColor);
    EXPECT_EQ(t().BorderStyle(), 0);
    EXPECT_EQ(t().Appearance(), 0);
    EXPECT_FALSE(w.isWindowModified()) << "a new look is no edit of the note";
    EXPECT_EQ(ChiaviControllo(impostazioni).size(), 12) << "four numbers and the font's eight";
    EXPECT_EQ(impostazioni.value("Teliera/BackColor").toString(), "8454143");

    // A change that did not come from the dialog is kept at exit.
    t().SetForeColor(0xFF);
    w.close();
    EXPECT_EQ(impostazioni.value("Teliera/ForeColor").toString(), "255");

    QSettings dopo(impostazioni.fileName(), QSettings::IniFormat);
    demo::FinestraDemo altra(dopo, dialoghi);
    Teliera& c = altra.Controllo();
    EXPECT_EQ(c.Font(), scelto.Font);
    EXPECT_EQ(c.BackColor(), scelto.BackColor);
    EXPECT_EQ(c.ForeColor(), 0xFFu);
    EXPECT_EQ(c.BorderStyle(), 0);
    EXPECT_EQ(c.Appearance(), 0);

    // Back to the defaults, the keys go.
    dialoghi.scelte = demo::Impostazioni{demo::LetterePredefinite(), {}, predefinito};
    altra.findChild<QAction*>("Impostazioni")->trigger();
    EXPECT_EQ(c.Font(), QApplication::font());
    EXPECT_EQ(ChiaviControllo(dopo), QStringList());
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}

TEST(AspettoDemo, UnFileCheNonSiScriveSiSegnala) {
    QSettings impostazioni(QStringLiteral("/proc/teliera-demo.ini"), QSettings::IniFormat);
    test::DialoghiProva dialoghi;
    demo::FinestraDemo w(impostazioni, dialoghi);
    ASSERT_TRUE(dialoghi.errori.isEmpty());
    dialoghi.scelte = demo::Impostazioni{demo::LetterePredefinite(), {}, {QFont(), 0xFF, 0, 1, 1}};
    w.findChild<QAction*>("Impostazioni")->trigger();
    EXPECT_EQ(w.Controllo().BackColor(), 0xFFu) << "the look is still applied";
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains("/proc/teliera-demo.ini"))
        << dialoghi.errori[0].toStdString();
}

// The appearance rows: each picker starts from the value shown and a cancel keeps it; the combo
// boxes keep their choice while a picker redraws the rows; "Aspetto predefinito" resets all five.
TEST(DialogoImpostazioni, Aspetto) {
    QStringList chiesti;
    std::optional<QColor> colore = QColor(10, 20, 30);
    std::optional<QFont> font = Mono();
    demo::DialogoImpostazioni d(
        {{"A"}, {}, {QApplication::font(), 0xFFFFFF, 0x0000FF, 1, 1}}, nullptr,
        [&](QWidget*, const QString& titolo, const QColor& attuale) {
            chiesti << titolo + attuale.name();
            return colore;
        },
        [&](QWidget*, const QFont& attuale) {
            chiesti << attuale.family();
            return font;
        });
    auto* bordo = d.findChild<QComboBox*>("BorderStyle");
    auto* rilievo = d.findChild<QComboBox*>("Appearance");
    ASSERT_TRUE(bordo && rilievo);
    EXPECT_EQ(bordo->currentIndex(), 1);
    bordo->setCurrentIndex(0);

    QTest::mouseClick(d.findChild<QToolButton*>("Font"), Qt::LeftButton);
    QTest::mouseClick(d.findChild<QToolButton*>("BackColor"), Qt::LeftButton);
    colore.reset();
    QTest::mouseClick(d.findChild<QToolButton*>("ForeColor"), Qt::LeftButton);
    rilievo->setCurrentIndex(0);
    EXPECT_EQ(chiesti, QStringList({QApplication::font().family(), "Colore di sfondo#ffffff",
                                    "Colore del testo#ff0000"}));
    EXPECT_EQ(d.Valore().Aspetto, (demo::AspettoControllo{Mono(), 0x1E140A, 0x0000FF, 0, 0}));
    EXPECT_EQ(bordo->currentIndex(), 0);

    QTest::mouseClick(d.findChild<QPushButton*>("AspettoPredefinito"), Qt::LeftButton);
    EXPECT_EQ(d.Valore().Aspetto, demo::AspettoControllo{});
    EXPECT_EQ(bordo->currentIndex(), 1);
    EXPECT_EQ(rilievo->currentIndex(), 1);
}

} // namespace
