// The colour letters: A to Z at first, set in the settings dialog, given to the control with
// SetLettere and kept between runs.

#include "demo_helpers.h"
#include "dialogo_impostazioni.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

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
    dialoghi.scelte = demo::Impostazioni{scelte};
    Aziona("Impostazioni");
    EXPECT_EQ(t().Vista().Lettere(), scelte);

    demo::FinestraDemo dopo(impostazioni, dialoghi);
    EXPECT_EQ(dopo.Controllo().Vista().Lettere(), scelte);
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
    demo::DialogoImpostazioni d({{"A", "B"}});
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
