// Grouping by dragging over the labels: the checks of both ends, the two messages, the new
// group and what follows it; all through real mouse events on the canvas.

#include "test_raggruppamento_helpers.h"

#include <functional>

using namespace teliera;
using test::F;
using test::G;

namespace {

// Empty on purpose: it gives these tests a suite name of their own, while t, v, registro and the
// text boxes come from the base fixture, built anew for each test.
class Raggruppa : public test::RaggruppamentoTest {};

const QString Titolo = "Raggruppamento fili";

// Messages are compared whole, so the text must match to the character: CR LF breaks, and no space
// after "Descrizione:".
Messaggio Esistente(int ripetizione, const char* descrizione) {
    return {"La selezione effettuata corrisponde ad un gruppo già esistente:\r\nRipetizione: " +
                QString::number(ripetizione) + "\r\nDescrizione:" + descrizione,
            QMessageBox::Information, Titolo};
}

TEST_F(Raggruppa, CasiDiTrascinamento) {
    const Messaggio nonValida{"Selezione non valida", QMessageBox::Warning, Titolo};
    auto semplice = [] { return G(1, {F(1, "A"), F(1, "B"), F(1, "C"), F(1, "D"), F(1, "E")}); };
    auto conGruppo = [] {
        auto g = G(3, {F(1, "B"), F(1, "C")});
        g->SetDescrizione("Bordo");
        return G(1, {F(1, "A"), g, F(1, "D")});
    };
    // Rows count threads only, groups take none: A is 1, B 2, C 3, D 4, E 5. B opens both groups
    // at once, and D closes just the outer one.
    auto annidata = [] {
        return G(1, {F(1, "A"), G(1, {G(2, {F(1, "B"), F(1, "C")}), F(1, "D")}), F(1, "E")});
    };
    const struct {
        const char* nome;
        std::function<GruppoPtr()> nota;
        int da, a;
        // In Nota's notation parentheses enclose a group and its repetition follows, left out when
        // it is 1: "A(BC)3D".
        std::string attesa;    // the note afterwards
        // An empty Prompt marks a drag that must be accepted; the loop chooses its checks by it.
        Messaggio messaggio{}; // the message shown, if any
    } casi[] = {
        {"inner range", semplice, 2, 4, "A(BCD)E"},
        {"dragged upwards", semplice, 4, 2, "A(BCD)E"},
        {"whole note", semplice, 1, 5, "(ABCDE)"},
        {"one row", semplice, 3, 3, "AB(C)DE"},
        {"leaves a group early", conGruppo, 1, 2, "A(BC)3D", nonValida},
        {"enters a group late", conGruppo, 3, 4, "A(BC)3D", nonValida},
        {"takes a group whole", conGruppo, 1, 3, "(A(BC)3)D"},
        {"exactly a group", conGruppo, 2, 3, "A(BC)3D", Esistente(3, "Bordo")},
        {"the only item of a group",
         [] {
             // B is all its group holds, so this one row already is a group. In "one row" above, C
             // has siblings and gets wrapped.
             return G(1, {F(1, "A"), G(1, {F(1, "B")})});
         },
         2, 2, "A(B)", Esistente(1, "")},
        {"all rows, already one group",
         [] {
             return G(1, {G(1, {F(1, "A"), F(1, "B")})});
         },
         1, 2, "(AB)", Esistente(1, "")},
        {"ends that close two levels", annidata, 2, 4, "A((BC)2D)E", Esistente(1, "")},
        {"cuts an inner group", annidata, 3, 5, "A((BC)2D)E", nonValida},
        {"starts inside two levels", annidata, 2, 5, "A(((BC)2D)E)"},
    };
    for (const auto& c : casi) {
        t.SetGruppo(c.nota());
        registro.Svuota();
        Trascina(c.da, c.a);
        // SetGruppo made row 1 current; a refused drag leaves it so.
        const int corrente = c.messaggio.Prompt.isEmpty() ? std::max(c.da, c.a) : 1;
        // An accepted drag leaves the lower of its two rows current whatever the direction: 4 to 2
        // gives 4, as 2 to 4 does.
        EXPECT_EQ(v.IndiceSelezionato(), corrente) << c.nome;
        EXPECT_EQ(Nota(), c.attesa) << c.nome;
        if (c.messaggio.Prompt.isEmpty()) {
            EXPECT_TRUE(registro.Messaggi().empty()) << c.nome;
            EXPECT_TRUE(v.PannelloGruppoVisibile()) << c.nome;
        } else {
            ASSERT_EQ(registro.Messaggi().size(), 1u) << c.nome;
            EXPECT_EQ(registro.Messaggi()[0], c.messaggio) << c.nome;
            EXPECT_FALSE(v.PannelloGruppoVisibile()) << c.nome;
        }
        // Rows start at 1, so 0 means no drag is pending, after a refusal too.
        EXPECT_EQ(v.TrascinaDa(), 0) << c.nome;
    }
}

TEST_F(Raggruppa, IlRiquadroHaIlBordoRossoMentreIlRifiutoEMostrato) {
    t.SetGruppo(G(1, {F(1, "A"), G(1, {F(1, "B"), F(1, "C")})}));
    std::vector<QColor> bordi;
    // The frame is hidden again once Trascina returns, so its red border can only be observed from
    // inside this callback. One colour in the list also proves a single message.
    registro.SetAlMostrare([&](const Messaggio&) {
        EXPECT_TRUE(v.Riquadro().Visible());
        bordi.push_back(v.Riquadro().BorderColor());
    });
    Trascina(1, 2);
    EXPECT_EQ(bordi, std::vector<QColor>{QColor(255, 0, 0)});
    EXPECT_EQ(v.Riquadro().BorderColor(), v.Riquadro().FillColor());
    EXPECT_FALSE(v.Riquadro().Visible());
}

TEST_F(Raggruppa, IlNuovoGruppoAprePannelloVuotoSullaSuaEtichetta) {
    t.SetGruppo(G(1, {F(1, "A"), F(1, "B"), F(1, "C"), F(1, "D"), F(1, "E")}));
    // Shown by hand, so that the check below finds it closed rather than never opened.
    t.findChild<QWidget*>(QStringLiteral("PctEdit"))->show();
    const int updatePrima = update.count();
    Trascina(2, 4);
    // Entry 0 is the note itself, entry 1 the new group; the assert guards the index.
    ASSERT_EQ(v.TabellaGruppi().size(), 2u);
    const GruppoVisto g = v.TabellaGruppi()[1];
    EXPECT_EQ(g->Ripetizione(), 1);
    EXPECT_EQ(g->Descrizione(), "");
    EXPECT_EQ(g->Padre(), v.GruppoNota());
    EXPECT_EQ(update.count(), updatePrima + 1);
    const Etichetta& L = v.Etichette().Item(1);
    EXPECT_EQ(L.Caption, "...");
    EXPECT_EQ(v.PosizionePannelloGruppo(), QPoint(L.Left - 1, L.Top - 1));
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_EQ(txtRipetizione->text(), "");
    EXPECT_EQ(txtDescrizione->text(), "");

    // The typical road: 3 and Enter, and the thread after the group is current.
    Invio("3");
    EXPECT_EQ(Nota(), "A(BCD)3E");
    EXPECT_EQ(v.IndiceSelezionato(), 5);
    EXPECT_TRUE(v.PannelloFiloVisibile());
}

TEST_F(Raggruppa, RaggruppareEScioglierRendeLaStessaXML) {
    auto g = G(2, {F(3, "B"), G(4, {F(1, "C")})});
    g->SetDescrizione("fascia");
    t.SetGruppo(G(1, {F(2, "A"), g, F(5, "D"), F(1, "E")}));
    const QString prima = t.XML();
    // Takes g whole plus D, rows 2 to 4, so the new group nests g without changing it.
    Trascina(2, 4);
    ASSERT_EQ(Nota(), "A((B(C)4)2D)E");
    ASSERT_NE(t.XML(), prima);
    // No label click is needed: the drag left the panel open on the new group, and DELETE acts on
    // that one, not on g.
    Bottone("DELETE");
    EXPECT_EQ(t.XML(), prima);
}

} // namespace
