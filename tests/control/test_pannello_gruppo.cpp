// The group panel: opened by a press on a repeat label, filled from its group, saved, dissolved,
// and the advance after Enter; keys and clicks are real Qt events.

#include "test_raggruppamento_helpers.h"

using namespace teliera;
using test::F;
using test::G;

namespace {

class PannelloGruppo : public test::RaggruppamentoTest {};

TEST_F(PannelloGruppo, SiApreSullEtichettaCliccataConIValoriDelGruppo) {
    auto g = G(3, {F(1, "B"), F(1, "C")});
    g->SetDescrizione("  Bordo  ");
    auto uno = G(1, {F(1, "D")});
    t.SetGruppo(G(1, {F(1, "A"), g, uno}));
    t.findChild<QWidget*>(QStringLiteral("PctEdit"))->show();

    const Etichetta L = v.Etichette().Item(LabelDi(g));
    Clic(LabelDi(g));
    EXPECT_TRUE(v.PannelloGruppoVisibile());
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.PosizionePannelloGruppo(), QPoint(L.Left - 1, L.Top - 1));
    EXPECT_EQ(txtRipetizione->text(), "3");
    EXPECT_EQ(txtDescrizione->text(), "Bordo");
    EXPECT_EQ(txtRipetizione->selectedText(), "3");
    // The press was the label's: the canvas made no row current.
    EXPECT_EQ(v.IndiceSelezionato(), 1);

    // Both buttons fit the toolbar: none is put away in an overflow menu.
    t.show();
    auto* tb = t.findChild<QToolBar*>("TbGruppo");
    for (QAction* a : tb->actions()) {
        EXPECT_TRUE(tb->widgetForAction(a)->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(a->toolTip().isEmpty());
    }
    Clic(LabelDi(uno));
    EXPECT_EQ(txtRipetizione->text(), "");
    EXPECT_EQ(txtDescrizione->text(), "");

    // Saved unchanged, the stripped description is what the group keeps.
    Clic(LabelDi(g));
    Bottone("SAVE");
    EXPECT_FALSE(v.PannelloGruppoVisibile());
    EXPECT_EQ(g->Descrizione(), "Bordo");
    EXPECT_EQ(g->Ripetizione(), 3);
    EXPECT_TRUE(registro.Messaggi().empty());
}

TEST_F(PannelloGruppo, IlValoreDellaRipetizione) {
    const struct {
        const char* testo;
        int ripetizione; // 0: refused
    } casi[] = {{"", 1}, {" 4 ", 4}, {"2.5", 2}, {"7", 7}, {"abc", 0}, {"40000", 0}, {" ", 0}};
    for (const auto& c : casi) {
        auto g = G(5, {F(1, "B"), F(1, "C")});
        t.SetGruppo(G(1, {F(1, "A"), g}));
        registro.Svuota();
        Clic(LabelDi(g));
        txtRipetizione->setText(QString::fromUtf8(c.testo));
        txtDescrizione->setText("nuova");
        Bottone("SAVE");
        EXPECT_EQ(g->Descrizione(), "nuova") << c.testo;
        if (c.ripetizione == 0) {
            ASSERT_EQ(registro.Messaggi().size(), 1u) << c.testo;
            EXPECT_EQ(registro.Messaggi()[0],
                      (Messaggio{"Il valore della ripetizione non è un numero valido.",
                                 QMessageBox::Critical, ""}));
            EXPECT_EQ(g->Ripetizione(), 5) << c.testo;
            EXPECT_TRUE(v.PannelloGruppoVisibile()) << c.testo;
        } else {
            EXPECT_TRUE(registro.Messaggi().empty()) << c.testo;
            EXPECT_EQ(g->Ripetizione(), c.ripetizione) << c.testo;
            EXPECT_FALSE(v.PannelloGruppoVisibile()) << c.testo;
        }
    }
}

TEST_F(PannelloGruppo, DeleteScioglieIlGruppoAlSuoPosto) {
    auto b = F(1, "B"), c = F(1, "C");
    auto g = G(2, {b, c});
    t.SetGruppo(G(1, {F(1, "A"), g, F(1, "D")}));
    const int updatePrima = update.count();
    Clic(LabelDi(g));
    Bottone("DELETE");
    EXPECT_EQ(Nota(), "ABCD");
    EXPECT_EQ(b->Padre(), v.GruppoNota());
    EXPECT_EQ(c->Padre(), v.GruppoNota());
    EXPECT_FALSE(v.PannelloGruppoVisibile());
    EXPECT_EQ(update.count(), updatePrima + 1);
    EXPECT_EQ(v.TabellaGruppi().size(), 1u);

    // A thread the host put both in the group and beside it: the group cannot give its items
    // back whole, so it stays as it was instead of losing one.
    auto condiviso = F(1, "S");
    auto con = G(3, {condiviso, F(1, "T")});
    t.SetGruppo(G(1, {con, condiviso}));
    Clic(LabelDi(con));
    Bottone("DELETE");
    EXPECT_EQ(Nota(), "(ST)3S");
    EXPECT_EQ(con->Ripetizione(), 3);
}

TEST_F(PannelloGruppo, InvioAvanzaAlFiloDopoIlGruppo) {
    auto interno = G(1, {F(1, "C"), F(1, "D")});
    auto esterno = G(2, {F(1, "B"), interno});
    t.SetGruppo(G(1, {F(1, "A"), esterno, F(1, "E")}));

    // From the description box too; the advance walks down to D, the row after it is E.
    Clic(LabelDi(esterno));
    Invio("3", txtDescrizione);
    EXPECT_EQ(esterno->Ripetizione(), 3);
    EXPECT_EQ(v.IndiceSelezionato(), 5);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_FALSE(v.PannelloGruppoVisibile());
    // One marker only: the row that was current shows none.
    EXPECT_EQ(Marcatori(), std::vector<int>{5});

    // A typed 0 dissolves, then moves on past the former content.
    Clic(LabelDi(interno));
    Invio("0");
    EXPECT_EQ(Nota(), "A(BCD)3E");
    EXPECT_EQ(v.IndiceSelezionato(), 5);
}

TEST_F(PannelloGruppo, InvioAllaFineDellaNotaAggiungeUnFiloNelGruppoPiuInterno) {
    auto interno = G(2, {F(1, "C")});
    auto esterno = G(1, {F(1, "B"), interno});
    t.SetGruppo(G(1, {F(1, "A"), esterno}));
    Clic(LabelDi(esterno));
    Invio("4");
    EXPECT_EQ(esterno->Ripetizione(), 4);
    EXPECT_EQ(Nota(), "A(B(C)2)4");
    EXPECT_EQ(interno->Dimensione(), 2u);
    EXPECT_EQ(v.ConteggioFili(), 4);
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    EXPECT_EQ(v.TabellaFili()[4].Padre, interno);
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_FALSE(v.PannelloGruppoVisibile());
}

TEST_F(PannelloGruppo, InvioSuUnGruppoSenzaFiliNonSpostaLaSelezione) {
    const struct {
        const char* nome;
        GruppoPtr gruppo;
    } casi[] = {{"empty group", G(2, {})}, {"empty last item", G(2, {F(1, "B"), G(3, {})})}};
    for (const auto& c : casi) {
        t.SetGruppo(G(1, {F(1, "A"), c.gruppo, F(1, "D")}));
        ASSERT_EQ(v.IndiceSelezionato(), 1);
        const int updatePrima = update.count();
        Clic(LabelDi(c.gruppo));
        Invio("5");
        EXPECT_EQ(c.gruppo->Ripetizione(), 5) << c.nome;
        EXPECT_EQ(update.count(), updatePrima + 1) << c.nome;
        EXPECT_EQ(v.IndiceSelezionato(), 1) << c.nome;
        EXPECT_FALSE(v.PannelloGruppoVisibile()) << c.nome;
    }
}

TEST_F(PannelloGruppo, UnaNuovaNotaNonRiceveITestiDelVecchioPannello) {
    auto vecchio = G(3, {F(1, "B"), F(1, "C")});
    t.SetGruppo(G(1, {F(1, "A"), vecchio}));
    Clic(LabelDi(vecchio));
    txtDescrizione->setText("vecchia");

    // A new note with a group at the same position of the table: the panel closes.
    auto altro = G(2, {F(1, "X"), F(1, "Y")});
    t.SetGruppo(G(1, {altro}));
    EXPECT_FALSE(v.PannelloGruppoVisibile());
    Bottone("SAVE");
    EXPECT_EQ(altro->Descrizione(), "");
    EXPECT_EQ(altro->Ripetizione(), 2);

    // The same group in a new note, at another place of the table: the panel follows it.
    auto tenuto = G(4, {F(1, "P"), F(1, "Q")});
    t.SetGruppo(G(1, {F(1, "A"), tenuto}));
    Clic(LabelDi(tenuto));
    t.SetGruppo(G(1, {G(2, {F(1, "Z")}), tenuto}));
    ASSERT_TRUE(v.PannelloGruppoVisibile());
    Invio("6");
    EXPECT_EQ(tenuto->Ripetizione(), 6);
    EXPECT_EQ(Nota(), "(Z)2(PQ)6");
}

TEST_F(PannelloGruppo, SuEGiuScorronoIGruppiInGiro) {
    auto g1 = G(2, {F(1, "A")}), g2 = G(3, {F(1, "B")}), g3 = G(4, {F(1, "C")});
    t.SetGruppo(G(1, {g1, g2, g3}));
    Clic(LabelDi(g1));
    QTest::keyClick(txtRipetizione, Qt::Key_Up);
    EXPECT_EQ(txtRipetizione->text(), "4");
    QTest::keyClick(txtDescrizione, Qt::Key_Down);
    EXPECT_EQ(txtRipetizione->text(), "2");
    QTest::keyClick(txtRipetizione, Qt::Key_Down);
    EXPECT_EQ(txtRipetizione->text(), "3");
    EXPECT_EQ(v.PosizionePannelloGruppo().y(), v.Etichette().Item(LabelDi(g2)).Top - 1);
    // Other keys reach the box.
    QTest::keyClick(txtRipetizione, Qt::Key_End);
    QTest::keyClick(txtRipetizione, Qt::Key_5);
    EXPECT_EQ(txtRipetizione->text(), "35");

    // A new note without its group closes the panel.
    t.SetGruppo(G(1, {g1, g3}));
    EXPECT_FALSE(v.PannelloGruppoVisibile());
}

TEST_F(PannelloGruppo, UnClicSulPannelloLasciaScrivereNellaCasellaInUso) {
    t.resize(400, 300);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    auto g = G(3, {F(1, "B"), F(1, "C")});
    t.SetGruppo(G(1, {F(1, "A"), g}));
    Clic(LabelDi(g));
    auto* pannello = t.findChild<QWidget*>(QStringLiteral("PctGruppo"));
    auto* etichetta = t.findChild<QWidget*>(QStringLiteral("LblPreRipetizione"));
    const auto tasti = [](const char* testo) {
        QTest::keyClicks(QApplication::focusWidget(), testo);
    };
    // On the label "x" and on the panel's own ground, from either box.
    for (QLineEdit* casella : {txtRipetizione, txtDescrizione}) {
        QTest::mouseClick(casella, Qt::LeftButton);
        casella->clear();
        tasti("4");
        QTest::mouseClick(etichetta, Qt::LeftButton);
        tasti("5");
        QTest::mouseClick(pannello, Qt::LeftButton, {}, QPoint(1, pannello->height() - 1));
        tasti("6");
        EXPECT_EQ(casella->text(), "456") << casella->objectName().toStdString();
    }
}

} // namespace
