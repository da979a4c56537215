#include "controllo_helpers.h"

#include <teliera/recording_surface.h>
#include <teliera/stampa.h>

using namespace teliera;
using test::F;
using test::G;

class StampaControllo : public test::ControlloTest {};

// The control prints the note it shows, or the group it is given, as the printout over a group
// does; it changes nothing of what it shows.
TEST_F(StampaControllo, PrintsItsNoteOrAGivenGroup) {
    auto interno = G(3, {F(2, "B"), F(3, "C")});
    auto nota = G(1, {F(1, "A"), interno, F(4, "D")});
    t.SetGruppo(nota);
    const int aggiornamenti = update.count();

    RecordingPictureBox dalControllo(600, 100), diretto(600, 100);
    t.Stampa(dalControllo, "ART", QImage());
    Stampa(diretto, "ART", QImage(), nota);
    EXPECT_EQ(dalControllo.Testi(), diretto.Testi());
    const auto testi = dalControllo.Testi();
    EXPECT_NE(std::find(testi.begin(), testi.end(), "x3"), testi.end());

    RecordingPictureBox soloGruppo(600, 100);
    t.Stampa(soloGruppo, "ART", QImage(), interno);
    EXPECT_EQ(soloGruppo.Testi().front(), "2B");

    RecordingPrinter stampante;
    t.StampaIntestazione(stampante, 0, "ART 7", QImage());
    const auto intestazione = stampante.Testi();
    EXPECT_NE(std::find(intestazione.begin(), intestazione.end(), "ART 7"), intestazione.end());

    EXPECT_EQ(update.count(), aggiornamenti);
    EXPECT_EQ(t.NODUX(), "1A(2B3C)*3 4D");
}
