// The figures of the yarn dialogs as the locale writes them, and the yarn table read back from
// the editor's rows.

#include "cifre_locali.h"
#include "righe_filati.h"

#include <teliera/errore.h>

#include <QLocale>

#include <gtest/gtest.h>

using namespace teliera;

namespace {

// Sets the default locale for one test and puts the previous one back.
class LocaleDiProva {
public:
    explicit LocaleDiProva(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleDiProva() { QLocale::setDefault(precedente_); }

private:
    QLocale precedente_;
};

TEST(CifreLocali, ComeLeScriveLaLingua) {
    const struct {
        QLocale locale;
        const char* intero; // Intero(3400)
        const char* decimi; // Decimale(3780)
        const char* grammi; // Peso(126)
        const char* mille;  // Peso(1000): a kilogram exactly is still written in grams
        const char* chili;  // Peso(7610)
    } casi[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), "3.400", "3.780,0", "126,0 g", "1.000,0 g",
         "7,61 kg"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "3,400", "3,780.0", "126.0 g",
         "1,000.0 g", "7.61 kg"},
        // The C locale omits the grouping unless told otherwise: the figures group all the same.
        {QLocale::c(), "3,400", "3,780.0", "126.0 g", "1,000.0 g", "7.61 kg"},
    };
    for (const auto& c : casi) {
        const LocaleDiProva locale(c.locale);
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(demo::Intero(3400), QString::fromUtf8(c.intero));
        EXPECT_EQ(demo::Decimale(3780), QString::fromUtf8(c.decimi));
        EXPECT_EQ(demo::Peso(126), QString::fromUtf8(c.grammi));
        EXPECT_EQ(demo::Peso(1000), QString::fromUtf8(c.mille));
        EXPECT_EQ(demo::Peso(7610), QString::fromUtf8(c.chili));
    }
}

TEST(RigheFilati, LetteDalleRighe) {
    // Letter, name, colour, count, supplier, price: a row with only its letter is left out, and
    // the price takes the comma of the keyboard.
    const std::vector<Filato> filati = demo::FilatiDaRighe({
        {"A", " Cotone blu ", "#1a2b3c", "", "F-12", "12,5"},
        {"B"},
        {"C", "", "", "", "", "7"},
    });
    ASSERT_EQ(filati.size(), 2u);
    EXPECT_EQ(filati[0].Lettera, "A");
    EXPECT_EQ(filati[0].Nome, "Cotone blu");
    EXPECT_EQ(filati[0].Colore, 0x1A2B3Cu);
    EXPECT_FALSE(filati[0].Titolo);
    EXPECT_EQ(filati[0].Fornitore, "F-12");
    EXPECT_EQ(filati[0].Prezzo, 12.5);
    EXPECT_EQ(filati[1].Lettera, "C");
    EXPECT_EQ(filati[1].Prezzo, 7.0);
    EXPECT_FALSE(filati[1].Colore);
}

TEST(RigheFilati, UnaRigaTornaComEra) {
    Filato f;
    f.Lettera = "A";
    f.Nome = "Lana";
    f.Colore = 0x102030;
    f.Titolo = LeggiTitolo("2/48Nm");
    f.Fornitore = "X1";
    f.Prezzo = 18.75;
    EXPECT_EQ(demo::FilatiDaRighe({demo::RigaDaFilato(f)}), std::vector<Filato>{f});
}

TEST(RigheFilati, LaRigaCheNonSiLeggeENominata) {
    const struct {
        std::vector<QStringList> righe;
        const char* detto;
    } casi[] = {
        {{{"A", "", "#000000"}, {"B", "", "blu"}}, "Riga 2: il colore \"blu\" non si legge."},
        {{{"A", "", "", "48 fili"}}, "Riga 1: il titolo \"48 fili\" non si legge."},
        {{{"A", "", "", "", "", "caro"}}, "Riga 1: il prezzo \"caro\" non si legge."},
    };
    for (const auto& c : casi) {
        try {
            demo::FilatiDaRighe(c.righe);
            ADD_FAILURE() << c.detto;
        } catch (const Errore& e) {
            EXPECT_STREQ(e.what(), c.detto);
        }
    }
    // Two yarns of one letter are refused, as by the note itself.
    EXPECT_THROW(demo::FilatiDaRighe({{"A", "Uno"}, {"A", "Due"}}), Errore);
}

} // namespace
