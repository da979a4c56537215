/*
 * Prints through the control and through the free function Stampa onto recording surfaces of equal
 * size, then compares what was drawn. The free function serves as the reference, so the layout
 * itself is not spelled out here. Checks on single texts or on non-empty lists keep two equally
 * empty printouts from passing.
 */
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
    // Read after SetGruppo, so the count at the end shows only redraws caused by printing.
    const int aggiornamenti = update.count();

    RecordingPictureBox dalControllo(600, 100), diretto(600, 100);
    t.Stampa(dalControllo, "ART", QImage());
    Stampa(diretto, "ART", QImage(), nota);
    EXPECT_EQ(dalControllo.Testi(), diretto.Testi());
    const auto testi = dalControllo.Testi();
    EXPECT_NE(std::find(testi.begin(), testi.end(), "x3"), testi.end());

    RecordingPictureBox soloGruppo(600, 100);
    t.Stampa(soloGruppo, "ART", QImage(), interno);
    // The first text is the inner group's own first row: the root's "1A" is left out.
    EXPECT_EQ(soloGruppo.Testi().front(), "2B");

    RecordingPrinter stampante;
    t.StampaIntestazione(stampante, 0, "ART 7", QImage());
    const auto intestazione = stampante.Testi();
    EXPECT_NE(std::find(intestazione.begin(), intestazione.end(), "ART 7"), intestazione.end());

    EXPECT_EQ(update.count(), aggiornamenti);
    EXPECT_EQ(t.NODUX(), "1A(2B3C)*3 4D");
}

// A note from another machine prints its own yarn colours, though this one has none set.
TEST_F(StampaControllo, PrintsTheNotesOwnYarnColours) {
    auto nota = G(1, {F(1, "A"), F(4, "B")});
    Filato a;
    a.Lettera = "A";
    // The same colour as the three bytes 0x1F, 0x2A, 0x5C given to the options below.
    a.Colore = 0x1F2A5C;
    nota->SetFilati({a});
    t.SetGruppo(nota);
    OpzioniStampa opzioni;
    opzioni.Colori = {{"A", {0x1F, 0x2A, 0x5C}}};
    RecordingPictureBox dalControllo(600, 100), diretto(600, 100), senza(600, 100);
    t.Stampa(dalControllo, "ART", QImage());
    Stampa(diretto, "ART", QImage(), nota, opzioni);
    Stampa(senza, "ART", QImage(), nota);
    // Keeps only the starting point of each operation, so these comparisons are about where things
    // are drawn, not what they say.
    const auto posti = [](const RecordingSurface& s, RecordingSurface::Tipo tipo) {
        std::vector<std::pair<float, float>> out;
        for (const auto& op : s.Operazioni(tipo))
            out.emplace_back(op.x1, op.y1);
        return out;
    };
    using Tipo = RecordingSurface::Tipo;
    EXPECT_EQ(posti(dalControllo, Tipo::Testo), posti(diretto, Tipo::Testo));
    // Shows that the colour does move the texts. Without this, the equality above would hold even
    // if the control ignored the note's yarns.
    EXPECT_NE(posti(dalControllo, Tipo::Testo), posti(senza, Tipo::Testo));
    EXPECT_EQ(posti(dalControllo, Tipo::Immagine), posti(diretto, Tipo::Immagine));
    EXPECT_FALSE(dalControllo.Operazioni(Tipo::Immagine).empty());
}
