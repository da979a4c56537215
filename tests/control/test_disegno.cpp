// The diagram of a note, read back from the canvas's display list, the repeat labels and the
// two tables; every expected figure is derived from the measured row height and text widths.

#include "controllo_helpers.h"

using namespace teliera;
using test::F;
using test::G;

namespace {

class Disegna : public test::ControlloTest {
protected:
    // Added to the 30-pixel margin in the expected positions: labels start at 3 + 30 = 33, and the
    // edit panel stands one pixel further left, at 32.
    static constexpr int B = 3;

    /// FineEtichette for a note whose widest label is `etichetta`.
    float FineEtichette(const QString& etichetta) const {
        // The sum is formed in double and rounded once. It predicts the column only while the same
        // control has drawn no wider label before, because the column does not move back left on a
        // later redraw.
        return static_cast<float>(nearest(B + 30 + double(tw(etichetta))));
    }

    /// The repeat-label allowance of one nesting level with repeat `rip`.
    int Livello(int w, int rip) const {
        // Levels are chained from the inside out: `w` is the result for the level within, or 0 for
        // the innermost. If both repeat texts measured 12 pixels, one level would need 0 + 18 + 12
        // = 30 and the level around it 30 + 18 + 12 = 60.
        return nearest(w + 18 + double(tw("x" + QString::number(rip))));
    }

    // Repeat labels are numbered from 1, so an upper bound of 0 means that the note has none.
    const Etichetta& Label(int i) const { return v.Etichette().Item(i); }

    // An image counts as found only when its position matches exactly and its pixels equal the
    // picture stored under the key. Callers pass whole-number positions, so comparing floats for
    // equality is sound here.
    bool HaImmagine(const char* chiave, float x, float y) const {
        const QImage attesa = IlDraw().ListImages(chiave);
        for (const auto& op : Ops(DrawOp::Kind::Image))
            if (op.x1 == x && op.y1 == y && v.Disegno().Image(op) == attesa)
                return true;
        return false;
    }
};

TEST_F(Disegna, NotaVuotaAggiungeUnFiloNonCompilato) {
    t.SetGruppo(Gruppo::Nuovo());
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(v.ConteggioFili(), 1);
    // One row for the thread that was added and one spare row below it.
    EXPECT_EQ(v.AltezzaDisegno(), 2 * h());
    EXPECT_EQ(v.IndiceSelezionato(), 1);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.PosizionePannelloFilo(), QPoint(B + 29, -1));
    // The unfilled thread becomes a member of the note itself and is not merely drawn. Adding it
    // raises no second Update, as the count above shows.
    ASSERT_EQ(v.GruppoNota()->Dimensione(), 1u);
    const FiloVisto nuovo = v.TabellaFili().at(1).Filo;
    EXPECT_EQ(nuovo->Numero(), 0);
    EXPECT_EQ(nuovo->Colore(), "");
    EXPECT_TRUE(Testi().empty()) << "an unfilled entry has an empty label";
    EXPECT_TRUE(HaImmagine("ERR", 22, nearest((h() - 14) / 2.0)));
    EXPECT_TRUE(HaImmagine("IND", 1, nearest((h() - 14) / 2.0)));
}

TEST_F(Disegna, TreFiliSenzaGruppi) {
    t.SetGruppo(G(1, {F(12, "A"), F(3, "B"), F(100, "C")}));
    EXPECT_EQ(update.count(), 1);
    const QString etichette[] = {"12A", "3B", "100C"};
    for (int k = 0; k < 3; ++k) {
        const DrawOp op = Testo(etichette[k]);
        EXPECT_EQ(op.x1, B + 30);
        EXPECT_EQ(op.y1, k * h());
    }
    EXPECT_TRUE(Parentesi().empty());
    EXPECT_EQ(v.Etichette().UBound(), 0);
    // Entry 0 of the group table is a null placeholder, so a note without groups still has a table
    // of size 1.
    EXPECT_EQ(v.TabellaGruppi().size(), 1u);
    EXPECT_EQ(v.ConteggioFili(), 3);
    EXPECT_EQ(v.AltezzaDisegno(), 4 * h());
    EXPECT_EQ(v.FineEtichette(), FineEtichette("100C"));
    // With no nesting level there is no allowance to add, so the repeat column ends where the
    // label column does.
    EXPECT_EQ(v.FineRipetizioni(), v.FineEtichette());
    EXPECT_EQ(v.LarghezzaDisegno(), nearest(h() + double(v.FineRipetizioni())));
    EXPECT_EQ(v.LarghezzaEtichette(), nearest(tw("100C")));
    EXPECT_EQ(v.IndiceSelezionato(), 1);
    EXPECT_FALSE(v.PannelloFiloVisibile());
}

// A group of a single thread gets no bracket lines, but its repeat label and description are
// placed as if the bracket were there.
TEST_F(Disegna, GruppoDiUnFiloSenzaParentesi) {
    auto g = G(3, {F(12, "A")});
    g->SetDescrizione("tre volte");
    t.SetGruppo(G(1, {g}));
    EXPECT_TRUE(Parentesi().empty());
    ASSERT_EQ(v.Etichette().UBound(), 1);
    const Etichetta& L = Label(1);
    EXPECT_EQ(L.Caption, "x3");
    EXPECT_TRUE(L.Visible);
    EXPECT_EQ(L.Tag, QString::number(g->ID()));
    EXPECT_EQ(L.Top + L.Height, h()) << "the label sits on the row's bottom line";
    // The bracket position starts from the larger of the common label column and the end of this
    // row's own label, then moves 12 pixels right; the repeat label follows 6 further on. If both
    // ends were at 60, x would be 72 and the label would start at 78.
    const int x =
        nearest(std::max(double(v.FineEtichette()), double(nearest(B + 30 + tw("12A")))) + 12);
    EXPECT_EQ(L.Left, x + 6);
    EXPECT_EQ(v.FineRipetizioni(), Livello(0, 3) + v.FineEtichette());
    const DrawOp d = Testo("tre volte");
    EXPECT_EQ(d.x1, h() + v.FineRipetizioni());
    EXPECT_EQ(d.y1, L.Top);
}

TEST_F(Disegna, RipetizioneUnoOMenoSiLeggeTrePunti) {
    // All three notes are drawn on the same control, so an upper bound of 1 on each pass also
    // shows that labels from the previous pass are not kept.
    for (int rip : {1, 0, -2}) {
        t.SetGruppo(G(1, {G(rip, {F(1, "A"), F(2, "B")})}));
        ASSERT_EQ(v.Etichette().UBound(), 1) << rip;
        EXPECT_EQ(Label(1).Caption, "...") << rip;
    }
}

TEST_F(Disegna, GruppiAnnidatiCheFinisconoSulloStessoFilo) {
    auto interno = G(2, {F(1, "B"), F(1, "C")});
    interno->SetDescrizione("interno");
    auto esterno = G(4, {F(1, "A"), interno});
    esterno->SetDescrizione("esterno");
    t.SetGruppo(G(1, {esterno}));

    const int y1Esterno = 0, y1Interno = h(), y2 = 3 * h();
    const float fe = v.FineEtichette();
    const int rFili = nearest(B + 30 + tw("1A"));
    const int xInterno = nearest(std::max(double(fe), double(rFili)) + 12);
    ASSERT_EQ(v.Etichette().UBound(), 2);
    const Etichetta& li = Label(1);
    const Etichetta& le = Label(2);
    EXPECT_EQ(li.Left, xInterno + 6);
    // Both groups end on the same thread, so the outer bracket has to clear the inner repeat label
    // as well as the thread labels: its start is measured from that label's right edge.
    const int xEsterno = nearest(std::max<double>(fe, std::max(rFili, li.Left + li.Width)) + 12);
    EXPECT_EQ(le.Left, xEsterno + 6);
    EXPECT_EQ(li.Top, le.Top);
    EXPECT_EQ(le.Top, y2 - le.Height);

    const auto linee = Parentesi();
    // Three lines for each of the two brackets: the upright, the top tick and the bottom tick.
    ASSERT_EQ(linee.size(), 6u);
    auto linea = [](const DrawOp& op) { return std::vector<float>{op.x1, op.y1, op.x2, op.y2}; };
    // Inner bracket first: its drawing finishes first.
    EXPECT_EQ(linea(linee[0]),
              (std::vector<float>{float(xInterno), float(y1Interno), float(xInterno), float(y2)}));
    EXPECT_EQ(linea(linee[1]), (std::vector<float>{float(xInterno - 6), float(y1Interno),
                                                   float(xInterno + 1), float(y1Interno)}));
    EXPECT_EQ(linea(linee[2]),
              (std::vector<float>{float(xInterno - 6), float(y2), float(xInterno + 1), float(y2)}));
    EXPECT_EQ(linea(linee[3]),
              (std::vector<float>{float(xEsterno), float(y1Esterno), float(xEsterno), float(y2)}));

    // Both repeat labels have the same top, and a description is drawn level with its label, so
    // the two texts would fall on one line. Only the outer group's is drawn.
    EXPECT_EQ(Stampati("interno"), 0);
    EXPECT_EQ(Testo("esterno").y1, le.Top);
    EXPECT_EQ(v.FineRipetizioni(), Livello(Livello(0, 2), 4) + fe);
}

TEST_F(Disegna, DescrizioneConBarraMostrataIntera) {
    auto g = G(2, {F(1, "A"), F(1, "B")});
    g->SetDescrizione("ordito|trama");
    t.SetGruppo(G(1, {g}));
    EXPECT_EQ(Testo("ordito|trama").y1, Label(1).Top);
    // The description adds its own rounded width to the right of the repeat column; a note without
    // descriptions ends at that column plus one row height.
    EXPECT_EQ(v.LarghezzaDisegno(),
              nearest(h() + double(v.FineRipetizioni()) + nearest(tw("ordito|trama"))));
    ASSERT_EQ(v.DescrizioniGruppi().size(), 1u);
    EXPECT_EQ(v.DescrizioniGruppi()[0].Testo, "ordito|trama");
}

TEST_F(Disegna, DescrizioneConLabelInCimaAlDisegno) {
    auto g = G(5, {F(1, "A")});
    g->SetDescrizione("prima riga");
    t.SetGruppo(G(1, {g, F(2, "B")}));
    // The label's bottom rests on the bottom line of row 1, at y = h(). Only a label exactly one
    // row high therefore gets top 0, so the height is settled before the two positions are
    // checked.
    ASSERT_EQ(Label(1).Height, h());
    EXPECT_EQ(Label(1).Top, 0);
    EXPECT_EQ(Testo("prima riga").y1, 0);
}

TEST_F(Disegna, TabellaFiliPosizioniNelGruppo) {
    auto a = F(1, "A"), b = F(1, "B"), c = F(1, "C"), d = F(1, "D");
    auto g = G(2, {b, c});
    auto nota = G(1, {a, g, d});
    t.SetGruppo(nota);
    const auto& tab = v.TabellaFili();
    ASSERT_EQ(tab.size(), 5u);
    EXPECT_EQ(tab[0].Filo, nullptr);
    // Positions count the members of the parent, groups included. D is the fourth thread drawn but
    // has position 3 in the note, because the group takes position 2; B and C start again at 1
    // inside it.
    const std::vector<std::tuple<FiloPtr, int, GruppoPtr>> attese = {
        {a, 1, nota}, {b, 1, g}, {c, 2, g}, {d, 3, nota}};
    for (std::size_t k = 0; k < attese.size(); ++k) {
        EXPECT_EQ(tab[k + 1].Filo, std::get<0>(attese[k])) << k;
        EXPECT_EQ(tab[k + 1].Posizione, std::get<1>(attese[k])) << k;
        EXPECT_EQ(tab[k + 1].Padre, std::get<2>(attese[k])) << k;
    }
}

TEST_F(Disegna, TabellaGruppiInterniPrima) {
    auto g2 = G(2, {F(1, "B"), F(1, "C")});
    auto g1 = G(3, {F(1, "A"), g2});
    auto g3 = G(2, {F(1, "D")});
    t.SetGruppo(G(1, {g1, g3}));
    const std::vector<GruppoVisto> tabella(v.TabellaGruppi().begin(), v.TabellaGruppi().end());
    // A group enters the table once its contents have been drawn, so g2 comes before g1, which
    // holds it, and g3 follows as the next member of the note.
    EXPECT_EQ(tabella, (std::vector<GruppoVisto>{nullptr, g2, g1, g3}));
    // Element i of the labels and entry i of the table belong to the same group.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Label(i).Tag, QString::number(v.TabellaGruppi()[i]->ID()));
}

TEST_F(Disegna, LeColonneNonTornanoIndietro) {
    // The very wide first label pushes the columns right. The narrower note drawn next must keep
    // them there, so the positions are saved in between.
    t.SetGruppo(G(1, {G(2, {F(30000, "LUNGHISSIMO"), F(1, "A")})}));
    const float fe = v.FineEtichette(), fr = v.FineRipetizioni();
    const int left = Label(1).Left;
    const auto widget = t.findChildren<QWidget*>().size();
    t.SetGruppo(G(1, {G(2, {F(1, "A"), F(1, "B")}), G(3, {F(1, "C")})}));
    EXPECT_EQ(t.findChildren<QWidget*>().size(), widget) << "repeat labels are no widgets";
    EXPECT_EQ(v.FineEtichette(), fe);
    EXPECT_EQ(v.FineRipetizioni(), fr);
    EXPECT_EQ(Label(1).Left, left);
    EXPECT_EQ(v.Etichette().UBound(), 2) << "labels start again at 1";
}

TEST_F(Disegna, InModalitaDiProgettoNonDisegnaNulla) {
    // Design mode is set before the note is given, so SetGruppo itself must leave the display list
    // empty and raise no Update.
    t.SetUserMode(false);
    t.SetGruppo(G(1, {F(1, "A")}));
    EXPECT_EQ(update.count(), 0);
    EXPECT_EQ(v.Disegno().Size(), 0u);
    EXPECT_EQ(v.ConteggioFili(), 0);
}

TEST_F(Disegna, GrigliaSullaTelaIntera) {
    t.SetGruppo(G(1, {F(1, "A")}));
    // The canvas: at least the screen, two rows here.
    ASSERT_EQ(v.DimensioniCanvas(), QSize(800, 600));
    std::vector<float> orizzontali, verticali;
    for (const auto& op : Ops(DrawOp::Kind::Line)) {
        // Brackets are lines too; filtering by the grid's colour keeps them out of the two lists.
        if (op.colour != QColor(244, 244, 244).rgba())
            continue;
        (op.y1 == op.y2 ? orizzontali : verticali).push_back(op.y1 == op.y2 ? op.y1 : op.x1);
    }
    // The integer division is followed by one more step, so the line lies strictly beyond the
    // edge. With rows of 18 pixels, 600 / 18 = 33 and the last line is at 34 * 18 = 612; with rows
    // of 20 it is at 620, not 600.
    const int ultimaY = (600 / h() + 1) * h();
    EXPECT_EQ(orizzontali.front(), h());
    EXPECT_EQ(orizzontali.back(), ultimaY) << "the first line beyond the bottom edge";
    EXPECT_EQ(orizzontali.size(), std::size_t(ultimaY / h()));
    EXPECT_EQ(verticali.front(), 30);
    // Past the widest canvas a diagram of 16-bit positions can widen it to, whatever its size.
    EXPECT_GT(verticali.back(), 32767);
    // One step back from the last column is still within the limit, so the grid stops at the first
    // column past it.
    EXPECT_LE(verticali.back() - h(), 32767);
}

TEST_F(Disegna, GrigliaSottoUnDiagrammaPiuLargoDelloSchermo) {
    auto g = G(2, {F(1, "A"), F(2, "B")});
    g->SetDescrizione(std::string(300, 'W'));
    t.SetGruppo(G(1, {g}));
    const int largo = v.DimensioniCanvas().width();
    ASSERT_GT(largo, 800);
    float destra = 0;
    std::size_t colonne = 0;
    for (const auto& op : Ops(DrawOp::Kind::Line)) {
        if (op.colour != QColor(244, 244, 244).rgba())
            continue;
        if (op.x1 == op.x2) {
            destra = std::max(destra, op.x1);
            // The comparison adds 0 or 1, counting the columns strictly between the screen's 800
            // pixels and the canvas edge.
            colonne += op.x1 > 800 && op.x1 < largo;
        } else {
            EXPECT_GE(op.x2, largo);
        }
    }
    EXPECT_GE(destra, largo);
    EXPECT_GE(colonne, std::size_t((largo - 800) / h()));
}

// Past y = 32767 every row, bracket and label still has its own place.
TEST_F(Disegna, RigheOltreIl16Bit) {
    // Enough rows to pass 40000 pixels at whatever height is measured: at 18 pixels, 2222 + 100 =
    // 2322 rows, or 41796 pixels, before the group begins.
    const int n = 40000 / h() + 100;
    auto nota = Gruppo::Nuovo();
    for (int k = 0; k < n; ++k)
        nota->AggiungiNuovoFilo(1, "A");
    auto g = G(2, {F(7, "Z"), F(8, "Z")});
    g->SetDescrizione("in fondo");
    nota->AggiungiGruppo(g);
    t.SetGruppo(nota);
    EXPECT_EQ(update.count(), 1);
    EXPECT_EQ(v.ConteggioFili(), n + 2);
    EXPECT_EQ(v.AltezzaDisegno(), (n + 3) * h());
    // The group's threads are rows n + 1 and n + 2. The second starts at (n + 1) * h(), and its
    // bottom line, where bracket and label end, is at (n + 2) * h().
    EXPECT_EQ(Testo("8Z").y1, (n + 1) * h());
    EXPECT_EQ(Label(1).Top, (n + 2) * h() - Label(1).Height);
    EXPECT_EQ(Testo("in fondo").y1, Label(1).Top);
    EXPECT_EQ(Parentesi().at(0).y2, (n + 2) * h());
    EXPECT_GE(v.DimensioniCanvas().height(), (n + 3) * h());
}

// The host's group may be a sub-group: it is still the note, drawn whole each time.
TEST_F(Disegna, GruppoDelHostConUnPadre) {
    auto sotto = G(2, {F(1, "A"), G(3, {F(1, "B")})});
    auto sopra = G(1, {sotto});
    ASSERT_EQ(sotto->Padre(), sopra);
    t.SetGruppo(sotto);
    // The second call shows that a redraw starts its tables afresh: two threads and one inner
    // group, each table with its null entry 0.
    t.SetGruppo(sotto);
    EXPECT_EQ(update.count(), 2);
    EXPECT_EQ(v.TabellaFili().size(), 3u);
    EXPECT_EQ(v.TabellaGruppi().size(), 2u);
    EXPECT_EQ(v.Etichette().UBound(), 1);
    // The allowance walk stops at the note: one level, not the host's outer group as well.
    EXPECT_EQ(v.FineRipetizioni(), Livello(0, 3) + v.FineEtichette());
}

// An entry held by two groups links back to the last; its rows know where they were drawn.
TEST_F(Disegna, VoceFiloRicordaIlGruppoDelDisegno) {
    auto f = F(4, "Q");
    auto g = G(2, {f, F(1, "R")});
    auto nota = G(1, {g});
    nota->Aggiungi(f);
    // Adding the thread to the note overwrites its back link, so Padre() would name the note for
    // row 1 as well. The group of each row has to come from the table.
    ASSERT_EQ(f->Padre(), nota);
    t.SetGruppo(nota);
    const auto& tab = v.TabellaFili();
    ASSERT_EQ(tab.size(), 4u);
    EXPECT_EQ(tab[1].Filo, f);
    EXPECT_EQ(tab[1].Padre, g);
    EXPECT_EQ(tab[1].Posizione, 1);
    EXPECT_EQ(tab[3].Filo, f);
    EXPECT_EQ(tab[3].Padre, nota);
    EXPECT_EQ(tab[3].Posizione, 2);
}

// A redraw writes its tables and labels over the ones before: of a larger note drawn first,
// nothing is left.
TEST_F(Disegna, NotaPiccolaDopoUnaGrande) {
    // The first note fills more entries in each table than the second needs, so anything not
    // cleared would show up in the sizes or the text list below.
    t.SetGruppo(
        G(1, {G(2, {F(1, "A"), G(3, {F(2, "B"), F(3, "C")})}), G(4, {F(4, "D")}), F(5, "E")}));
    auto g = G(1, {F(6, "F"), F(7, "G")});
    auto nota = G(1, {F(8, "H"), g});
    t.SetGruppo(nota);
    const std::vector<GruppoVisto> gruppi(v.TabellaGruppi().begin(), v.TabellaGruppi().end());
    EXPECT_EQ(gruppi, (std::vector<GruppoVisto>{nullptr, g}));
    ASSERT_EQ(v.TabellaFili().size(), 4u);
    EXPECT_EQ(v.TabellaFili()[3].Padre, g);
    ASSERT_EQ(v.Etichette().UBound(), 1);
    EXPECT_EQ(Label(1).Tag, QString::number(g->ID()));
    EXPECT_EQ(Label(1).Caption, "...");
    std::vector<QString> testi;
    for (const auto& op : Testi())
        testi.push_back(op.text);
    EXPECT_EQ(testi, (std::vector<QString>{"8H", "6F", "7G"}));
}

// More distinct labels than the control keeps from one redraw to the next: every row still
// shows its own, drawn once and again.
TEST_F(Disegna, PiuEtichetteDiQuelleRicordate) {
    constexpr int Righe = 4200;
    auto nota = Gruppo::Nuovo();
    for (int n = 1; n <= Righe; ++n)
        nota->AggiungiFilo(F(static_cast<int16_t>(n), "A"));
    for (int volta = 0; volta < 2; ++volta) {
        t.SetGruppo(nota);
        const auto testi = Testi();
        ASSERT_EQ(testi.size(), std::size_t(Righe));
        int sbagliate = 0;
        int32_t largo = 0;
        for (int n = 1; n <= Righe; ++n) {
            const QString attesa = QString::number(n) + "A";
            // Mismatches are counted, not checked one by one, so a failure gives a single message
            // instead of thousands.
            sbagliate += testi[std::size_t(n - 1)].text != attesa;
            largo = std::max(largo, round32(tw(attesa)));
        }
        EXPECT_EQ(sbagliate, 0) << "redraw " << volta;
        EXPECT_EQ(v.LarghezzaEtichette(), largo);
    }
}

// Back links set by hand into a loop: the allowance walk ends, and so does drawing.
TEST_F(Disegna, CollegamentiCircolari) {
    auto g1 = G(2, {F(1, "A"), F(1, "B")});
    auto g2 = G(3, {F(1, "C")});
    auto nota = G(1, {g1, g2});
    // Only the upward links form a loop: from g1 the walk goes to g2 and back without meeting the
    // note. The member lists stay a finite tree, so three threads and two labels are still
    // expected.
    g1->SetPadre(g2);
    g2->SetPadre(g1);
    t.SetGruppo(nota);
    EXPECT_EQ(update.count(), 1);
    EXPECT_EQ(v.ConteggioFili(), 3);
    EXPECT_EQ(v.Etichette().UBound(), 2);
}

// The same group twice in one note is no loop: both places are drawn.
TEST_F(Disegna, GruppoCondivisoDisegnatoDueVolte) {
    auto g = G(2, {F(1, "A"), F(1, "B")});
    auto nota = G(1, {g, F(1, "C")});
    auto altro = G(1, {g});
    nota->Aggiungi(altro);
    t.SetGruppo(nota);
    // The shared group gives two rows at each of its two places, and C adds one: 2 + 1 + 2 = 5.
    // The group table holds the null entry, the shared group twice and the group around its second
    // place.
    EXPECT_EQ(v.ConteggioFili(), 5);
    EXPECT_EQ(v.TabellaGruppi().size(), 4u);
}

} // namespace
