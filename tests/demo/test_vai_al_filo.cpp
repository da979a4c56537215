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

#include <algorithm>
#include <cstring>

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

// The table measured in one walk gives every entry what the walk to that entry alone gives,
// counts that saturate and groups that show nothing included.
TEST(PosizioniFili, UnCamminoPerTutteLeVoci) {
    const char* const note[] = {Nota, "", "3A (2B (1C 0D)*2 4E)*0 1F", "32767A (32767B)*32767",
                                "(((1A 2B)*3 1C)*2 5D)*4 0E 1F"};
    for (const char* testo : note) {
        SCOPED_TRACE(testo);
        const GruppoPtr nota = LeggiNODUX(testo);
        const auto campi = demo::FiliDelleVoci(*nota);
        std::size_t voci = 0;
        for (const auto& [voce, campo] : campi) {
            ++voci;
            const auto atteso = demo::FiliDellaVoce(*nota, *voce);
            ASSERT_EQ(campo.has_value(), atteso.has_value()) << voce->Etichetta();
            if (campo) {
                EXPECT_EQ(campo->Primo, atteso->Primo) << voce->Etichetta();
                EXPECT_EQ(campo->Ultimo, atteso->Ultimo) << voce->Etichetta();
            }
        }
        // One capital letter per entry.
        EXPECT_EQ(voci, std::size_t(std::count_if(testo, testo + std::strlen(testo),
                                                  [](char c) { return c >= 'A' && c <= 'Z'; })));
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

    demo::FiliDelleRighe righe;
    righe.Misura(t().Vista());
    t().SetGruppo(LeggiNODUX("1A 2B 3C"));
    const auto campo = righe.Di(t().Vista(), 3);
    ASSERT_TRUE(campo);
    EXPECT_EQ(std::make_pair(campo->Primo, campo->Ultimo), std::make_pair(uint64_t(4), uint64_t(6)));
}

} // namespace
