// The warping sheet as it comes out on a surface: the inputs, the sections, each creel and the
// runs of the first section, line by line.

#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/piano_orditura.h>
#include <teliera/recording_surface.h>
#include <teliera/stampa_orditura.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace teliera;

namespace {

// The lines of text of the surface, fields of a line joined by blanks, from the top.
std::vector<std::string> Righe(const RecordingSurface& s) {
    std::vector<RecordingSurface::Operazione> testi = s.Operazioni(RecordingSurface::Tipo::Testo);
    std::stable_sort(testi.begin(), testi.end(),
                     [](const auto& a, const auto& b) { return a.y1 < b.y1; });
    std::vector<std::string> righe;
    float y = -1;
    for (const auto& op : testi) {
        if (op.y1 != y)
            righe.emplace_back();
        else
            righe.back() += ' ';
        righe.back() += op.testo;
        y = op.y1;
    }
    return righe;
}

} // namespace

// Each case worked by hand from the note, the inputs and the formulas the sheet states.
struct Caso {
    const char* nome;
    const char* nota;
    DatiOrditura dati;
    std::vector<std::string> righe;
};

// 7 ends of a 3-thread repeat on a creel of 3, 100 m with 10% waste, 10 ends per cm.
DatiOrditura PerSezioni() {
    DatiOrditura d;
    d.Fili = 7;
    d.Cantra = 3;
    d.Lunghezza = 100;
    d.Sfrido = 0.1;
    d.Riduzione = 10;
    return d;
}

// The same 7 ends onto 2 beams from a creel of 5, 50 m, no waste.
DatiOrditura SuSubbi() {
    DatiOrditura d;
    d.Fili = 7;
    d.Cantra = 5;
    d.Lunghezza = 50;
    d.Diretta = true;
    d.Subbi = 2;
    return d;
}

const Caso Casi[] = {
    // Repeats of 3 ends on a creel of 3: one repeat per section, the seventh end alone in a
    // third. Sections 1 and 2 warp the same order, so share a creel: 100 m x 2 x 1.1 = 220 m per
    // bobbin; section 3's own, 100 m x 1 x 1.1. Widths at 10 ends/cm: 3 / 10 and 1 / 10 cm.
    {"Sezioni",
     "2A1B",
     PerSezioni(),
     {"Piano di orditura",
      "Orditura: a sezioni",
      "Fili dell'ordito: 7 (ripetizione di 3 fili)",
      "Cantra: 3 rocche",
      "Lunghezza: 100.0 m",
      "Sfrido: 10.0%",
      "Riduzione: 10.0 fili/cm",
      "Sezioni: 3",
      "Fili per sezione: 3 fili (1 ripetizione) nelle prime 2, l'ultima 1 filo",
      "Larghezza della sezione: 0.3 cm",
      "Cantre da preparare: 2",
      "Metri per rocca: lunghezza x sezioni con la stessa cantra x (1 + sfrido)",
      "Sezione Fili Da A Larghezza Cantra",
      "1 3 1 3 0.3 cm propria",
      "2 3 4 6 0.3 cm come 1",
      "3 1 7 7 0.1 cm propria",
      "Cantra della sezione 1 (per 2 sezioni, 220.0 m per rocca)",
      "Colore Rocche",
      "A 2",
      "B 1",
      "Totale 3",
      "Cantra della sezione 3 (per 1 sezione, 110.0 m per rocca)",
      "Colore Rocche",
      "A 1",
      "Totale 1",
      "Fili della sezione 1, come l'orditore li segue",
      "1\u20132 A 2 fili",
      "3 B 1 filo"}},
    // 7 ends on 2 beams, 4 and 3: AABA and then ABA, two creels of one beam each, 50 m per
    // bobbin without waste; no ends per cm, so no width.
    {"Subbi",
     "2A1B",
     SuSubbi(),
     {"Piano di orditura diretta",
      "Orditura: diretta, su subbi",
      "Fili dell'ordito: 7 (ripetizione di 3 fili)",
      "Cantra: 5 rocche",
      "Lunghezza: 50.0 m",
      "Sfrido: 0.0%",
      "Riduzione: non data",
      "Subbi: 2",
      "Fili per subbio: 4 fili nel primo, l'ultimo 3 fili",
      "Cantre da preparare: 2",
      "Metri per rocca: lunghezza x subbi con la stessa cantra x (1 + sfrido)",
      "Subbio Fili Da A Larghezza Cantra",
      "1 4 1 4 - propria",
      "2 3 5 7 - propria",
      "Cantra del subbio 1 (per 1 subbio, 50.0 m per rocca)",
      "Colore Rocche",
      "A 3",
      "B 1",
      "Totale 4",
      "Cantra del subbio 2 (per 1 subbio, 50.0 m per rocca)",
      "Colore Rocche",
      "A 2",
      "B 1",
      "Totale 3",
      "Fili del subbio 1, come l'orditore li segue",
      "1\u20132 A 2 fili",
      "3 B 1 filo",
      "4 A 1 filo"}},
};

TEST(StampaOrditura, TheSheetGivesEachFigureWithWhatItComesFrom) {
    for (const Caso& c : Casi) {
        const GruppoPtr nota = LeggiNODUX(c.nota);
        RecordingPictureBox s(1000, 100);
        StampaPianoOrditura(s, 0, "", QImage(), *nota, CalcolaPianoOrditura(*nota, c.dati));
        EXPECT_EQ(Righe(s), c.righe) << c.nome;
    }
}
