// The yarn swatches of the printout: one square before each row whose letter has a colour.

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/recording_surface.h>
#include <teliera/stampa.h>

#include <gtest/gtest.h>

using namespace teliera;
using Tipo = RecordingSurface::Tipo;

namespace {

// 1A, a group of 2B and 1C repeated 3 times: rows 20 high on the recording surface.
GruppoPtr Nota() {
    auto nota = Gruppo::Nuovo();
    nota->AggiungiNuovoFilo(1, "A");
    auto g = Gruppo::Nuovo();
    g->SetRipetizione(3);
    g->AggiungiNuovoFilo(2, "B");
    g->AggiungiNuovoFilo(1, "C");
    nota->AggiungiGruppo(g);
    return nota;
}

} // namespace

TEST(CampioniStampa, SwatchesBeforeTheLabelsMovedOneSquareRight) {
    const auto nota = Nota();
    RecordingPictureBox senza(1000, 100, Unit::Pixel);
    Stampa(senza, "", QImage(), nota);
    RecordingPictureBox con(1000, 100, Unit::Pixel);
    OpzioniStampa opzioni;
    opzioni.Colori = {{"A", {255, 0, 0}}, {"C", {255, 255, 255}}, {"Z", {0, 0, 0}}};
    Stampa(con, "", QImage(), nota, opzioni);

    // A picture 15 pixels square (3/4 of the row), centred in the first square of its row; none
    // for B, which has no colour.
    const auto campioni = con.Operazioni(Tipo::Immagine);
    ASSERT_EQ(campioni.size(), 2u);
    const float lato = 15.f / 96 * 2540; // himetric
    for (const auto& [op, y] : {std::pair{campioni[0], 0.f}, {campioni[1], 40.f}}) {
        EXPECT_FLOAT_EQ(op.x1, 2.5f);
        EXPECT_FLOAT_EQ(op.y1, y + 2.5f);
        EXPECT_NEAR(op.x2, lato, 2);
        EXPECT_NEAR(op.y2, lato, 2);
    }
    // Every text and every bracket line as without colours, one square (20) further right; the
    // squared paper stays where it was.
    const auto testiSenza = senza.Operazioni(Tipo::Testo);
    const auto testiCon = con.Operazioni(Tipo::Testo);
    ASSERT_EQ(testiCon.size(), testiSenza.size());
    for (std::size_t i = 0; i < testiCon.size(); ++i) {
        EXPECT_EQ(testiCon[i].testo, testiSenza[i].testo);
        EXPECT_FLOAT_EQ(testiCon[i].x1, testiSenza[i].x1 + 20) << testiCon[i].testo;
        EXPECT_FLOAT_EQ(testiCon[i].y1, testiSenza[i].y1) << testiCon[i].testo;
    }
    const auto lineeSenza = senza.Operazioni(Tipo::Linea);
    const auto lineeCon = con.Operazioni(Tipo::Linea);
    ASSERT_EQ(lineeCon.size(), lineeSenza.size());
    for (std::size_t i = 0; i < lineeCon.size(); ++i) {
        const bool griglia = lineeSenza[i].colore != 0;
        EXPECT_FLOAT_EQ(lineeCon[i].x1, lineeSenza[i].x1 + (griglia ? 0 : 20)) << i;
        EXPECT_FLOAT_EQ(lineeCon[i].x2, lineeSenza[i].x2 + (griglia ? 0 : 20)) << i;
    }
}
