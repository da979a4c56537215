// Big notes walked by row and by end number: the end numbers counted by hand on one note, and
// Ctrl+G and the status bar on the window.

#include "altro_processo.h"
#include "demo_helpers.h"
#include "fili_delle_righe.h"
#include "posizioni_fili.h"

#include <teliera/filo.h>
#include <teliera/lettura_nodux.h>

#include <QLabel>
#include <QTest>

#include <limits>
#include <utility>
#include <vector>

using namespace teliera;

namespace {

// 4A, then three passes of 2B 3C, an entry and a group that expand to nothing, then 2F:
//   ends  1-4 A | 5-6 B, 7-9 C | 10-11 B, 12-14 C | 15-16 B, 17-19 C | 20-21 F
const char* const Nota = "4A (2B 3C)*3 0D (1E)*0 2F";

TEST(PosizioniFili, ContateAMano) {
    const GruppoPtr nota = LeggiNODUX(Nota);
    EXPECT_EQ(demo::FiliDellaNota(*nota), 21u);
    std::vector<const Filo*> voci;
    for (const Elemento& e : *nota)
        if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
            voci.push_back(f->get());
    const GruppoPtr gruppo = std::get<GruppoPtr>(nota->Item(2));
    const Filo& b = *std::get<FiloPtr>(gruppo->Item(1));
    const Filo& c = *std::get<FiloPtr>(gruppo->Item(2));
    const Filo& e = *std::get<FiloPtr>(std::get<GruppoPtr>(nota->Item(4))->Item(1));
    const struct {
        const Filo* voce;
        uint64_t primo, ultimo; // 0: none
    } campi[] = {{voci[0], 1, 4}, {&b, 5, 6}, {&c, 7, 9},
                 {voci[1], 0, 0}, {&e, 0, 0}, {voci[2], 20, 21}};
    for (const auto& k : campi) {
        const auto campo = demo::FiliDellaVoce(*nota, *k.voce);
        ASSERT_EQ(campo.has_value(), k.primo != 0) << k.voce->Etichetta();
        if (campo) {
            EXPECT_EQ(campo->Primo, k.primo) << k.voce->Etichetta();
            EXPECT_EQ(campo->Ultimo, k.ultimo) << k.voce->Etichetta();
        }
    }
    const struct {
        uint64_t filo;
        const Filo* voce;
    } fili[] = {{1, voci[0]}, {4, voci[0]},  {5, &b},       {9, &c},       {10, &b},    {14, &c},
                {19, &c},     {20, voci[2]}, {21, voci[2]}, {22, nullptr}, {0, nullptr}};
    for (const auto& k : fili)
        EXPECT_EQ(demo::VoceDelFilo(*nota, k.filo), k.voce) << k.filo;
}

// Every entry in the order of the note, counted by hand: groups repeated 0 times, nested
// groups, and end numbers that stop at 2^64 - 1.
TEST(PosizioniFili, TutteLeVociInUnCammino) {
    constexpr uint64_t M = std::numeric_limits<uint64_t>::max();
    const struct {
        const char* nota;
        std::vector<std::pair<uint64_t, uint64_t>> campi; // per entry; {0, 0}: none
    } casi[] = {
        {"", {}},
        {"3A (2B (1C 0D)*2 4E)*0 1F", {{1, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 4}}},
        // (1A 2B) 3 a pass, 9 in all; with 1C 10, twice 20; with 5D 25, four times 100.
        {"(((1A 2B)*3 1C)*2 5D)*4 0E 1F", {{1, 1}, {2, 3}, {10, 10}, {21, 25}, {0, 0}, {101, 101}}},
        // 32767^5 threads of B pass 2^64.
        {"1A (((((1B)*32767)*32767)*32767)*32767)*32767 2C", {{1, 1}, {2, 2}, {M, M}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nota);
        const GruppoPtr nota = LeggiNODUX(c.nota);
        const auto voci = demo::FiliDelleVoci(*nota);
        ASSERT_EQ(voci.size(), c.campi.size());
        for (std::size_t k = 0; k < voci.size(); ++k) {
            const auto [primo, ultimo] = c.campi[k];
            ASSERT_EQ(voci[k].Campo.has_value(), primo != 0) << k;
            if (primo) {
                EXPECT_EQ(std::make_pair(voci[k].Campo->Primo, voci[k].Campo->Ultimo), c.campi[k])
                    << k;
            }
            EXPECT_EQ(demo::FiliDellaVoce(*nota, *voci[k].Voce).has_value(), primo != 0) << k;
        }
    }
}

class VaiAlFiloTest : public test::DemoTest {
protected:
    void SetUp() override {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        t().SetGruppo(LeggiNODUX(Nota));
    }
    QString Stato() { return w.findChild<QLabel*>("RigaCorrente")->text(); }
    void CtrlG() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier); }
};

TEST_F(VaiAlFiloTest, CtrlGPerFiloOPerRigaELaBarraDiStato) {
    EXPECT_EQ(Stato(), "Riga 1 di 6, fili 1-4");
    t().setFocus();
    dialoghi.posizione = demo::Posizione{true, 14};
    CtrlG();
    EXPECT_EQ(dialoghi.limitiPosizione, std::make_pair(qint32(6), quint64(21)));
    EXPECT_EQ(t().Vista().IndiceSelezionato(), 3);
    EXPECT_EQ(Stato(), "Riga 3 di 6, fili 7-9");

    dialoghi.posizione = demo::Posizione{false, 5};
    CtrlG();
    EXPECT_EQ(t().Vista().IndiceSelezionato(), 5);
    EXPECT_EQ(Stato(), "Riga 5 di 6, nessun filo");

    // Cancelled, or past the end: the row stays.
    dialoghi.posizione.reset();
    CtrlG();
    dialoghi.posizione = demo::Posizione{true, 22};
    CtrlG();
    EXPECT_EQ(t().Vista().IndiceSelezionato(), 5);

    // The keys move the row, and the status follows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Stato(), "Riga 6 di 6, fili 20-21");
}

// The end numbers are measured once per redraw: an edit above the current row moves them, and a
// change of row after it finds them moved; rows measured before a redraw are never trusted.
TEST_F(VaiAlFiloTest, LaBarraDiStatoSegueLeModifiche) {
    t().setFocus();
    for (int k = 0; k < 2; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Stato(), "Riga 3 di 6, fili 7-9");

    // Entered, the edit moves on to row 2.
    test::ModificaPrimaRiga(w, "6A");
    EXPECT_EQ(Stato(), "Riga 2 di 6, fili 7-8");
    t().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Stato(), "Riga 3 di 6, fili 9-11");

    // Measured whole at the second look; rows that then change without a word are not trusted.
    demo::FiliDelleRighe righe;
    righe.Di(t().Vista(), 1);
    righe.Di(t().Vista(), 2);
    t().SetGruppo(LeggiNODUX("1A 2B 3C"));
    const auto campo = righe.Di(t().Vista(), 3);
    ASSERT_TRUE(campo);
    EXPECT_EQ(std::make_pair(campo->Primo, campo->Ultimo),
              std::make_pair(uint64_t(4), uint64_t(6)));
}

} // namespace
