// The yarn colours on the diagram: a swatch in the margin of each row whose letter has one.

#include "controllo_helpers.h"

#include <QImage>
#include <QPainter>
#include <QUndoStack>

using namespace teliera;
using test::F;
using test::G;

namespace {

class Campioni : public test::ControlloTest {
protected:
    QImage Immagine() const {
        QImage img(v.LarghezzaDisegno(), v.AltezzaDisegno(), QImage::Format_RGB32);
        QPainter p(&img);
        v.Dipingi(p, img.rect());
        return img;
    }

    // Everything the canvas holds, as it would replay.
    static std::vector<std::tuple<int, QRgb, float, float, float, float, QString>>
    Elenco(const VistaTeliera& vista) {
        std::vector<std::tuple<int, QRgb, float, float, float, float, QString>> out;
        for (const DrawOp& op : vista.Disegno().Operations())
            out.emplace_back(int(op.kind), op.colour, op.x1, op.y1, op.x2, op.y2, op.text);
        return out;
    }
};

const QColor Bianco(255, 255, 255);
const QColor Contorno(128, 128, 128);

} // namespace

TEST_F(Campioni, EachRowShowsItsYarn) {
    // White yarn on the white ground, red given as a colour number (red in the low byte), and a
    // letter without a colour.
    t.SetGruppo(G(1, {F(2, "A"), G(3, {F(1, "B"), F(4, "C")}), F(1, "A")}));
    const int updates = update.count();
    t.SetColori({{"A", QColor(255, 255, 255)}, {"B", 0x0000FF}, {"Z", QColor(1, 2, 3)}});
    EXPECT_EQ(update.count(), updates + 1) << "a new set of colours redraws";
    const QImage img = Immagine();
    const struct {
        int riga;
        QColor colore; // inside the swatch; invalid for none
    } righe[] = {{1, Bianco}, {2, QColor(255, 0, 0)}, {3, QColor()}, {4, Bianco}};
    for (const auto& r : righe) {
        const int top = (r.riga - 1) * h();
        const int mezzo = top + h() / 2;
        if (!r.colore.isValid()) {
            for (int x = 15; x <= 29; ++x)
                EXPECT_EQ(img.pixelColor(x, mezzo), Bianco) << "row " << r.riga << " x " << x;
            continue;
        }
        EXPECT_EQ(img.pixelColor(22, mezzo), r.colore) << r.riga;
        EXPECT_EQ(img.pixelColor(17, top + 3), r.colore) << r.riga;
        EXPECT_EQ(img.pixelColor(27, top + h() - 3), r.colore) << r.riga;
        // The outline on all four sides, and the ground around it.
        for (const QPoint p :
             {QPoint(16, mezzo), QPoint(28, mezzo), QPoint(22, top + 2), QPoint(22, top + h() - 2)})
            EXPECT_EQ(img.pixelColor(p), Contorno) << r.riga << " at " << p.x() << ',' << p.y();
        for (const QPoint p :
             {QPoint(15, mezzo), QPoint(29, mezzo), QPoint(22, top + 1), QPoint(22, top + h() - 1)})
            EXPECT_EQ(img.pixelColor(p), Bianco) << r.riga << " at " << p.x() << ',' << p.y();
    }
}

TEST_F(Campioni, NoColoursDrawTheDiagramAsBefore) {
    const auto nota = G(1, {F(2, "A"), G(3, {F(1, "B"), F(4, "C")}), F(0, ""), F(1, "A")});
    std::shared_ptr<Ambiente> altro = std::make_shared<Ambiente>();
    altro->SetDimensioniSchermo(QSize(800, 600));
    Teliera senza(nullptr, altro);
    senza.SetGruppo(nota);
    t.SetGruppo(nota);
    t.SetColori({{"A", 0x00FF00}});
    EXPECT_NE(Elenco(v), Elenco(senza.Vista()));
    t.SetColori({});
    EXPECT_EQ(Elenco(v), Elenco(senza.Vista()));
    t.SetColori({{"Q", 0x00FF00}});
    EXPECT_EQ(Elenco(v), Elenco(senza.Vista())) << "no letter of the note has a colour";
}

TEST_F(Campioni, ValuesThatAreNoColourAreRefused) {
    t.SetGruppo(G(1, {F(2, "A")}));
    t.SetColori({{"A", 0xFF0000}});
    const auto prima = Elenco(v);
    const int updates = update.count();
    const QVariantMap cattivi[] = {
        {{"A", QStringLiteral("rosso")}},
        {{"A", 0x1000000}},
        {{"A", -1}},
        {{"A", QColor()}},
        {{"A", true}},
        {{"", 0}},
        {{"B", 0}, {"A", QVariant()}},
    };
    for (const QVariantMap& m : cattivi)
        EXPECT_FALSE(t.SetColori(m));
    EXPECT_EQ(Elenco(v), prima);
    EXPECT_EQ(update.count(), updates);
    // Reachable by name, as a host's script would call it.
    EXPECT_TRUE(QMetaObject::invokeMethod(&t, "SetColori", Q_ARG(QVariantMap, {})));
    EXPECT_NE(Elenco(v), prima);
}

TEST_F(Campioni, TheNotesOwnYarnColourWinsOverTheHosts) {
    // A navy in the note's table, red from the host; B only from the host; C only in the note.
    auto nota = G(1, {F(2, "A"), F(1, "B"), F(3, "C")});
    Filato a, c;
    a.Lettera = "A";
    a.Colore = 0x1F2A5C;
    c.Lettera = "C";
    c.Colore = 0x00FF00;
    nota->SetFilati({a, c, Filato{"B", "senza colore", std::nullopt, std::nullopt, "", 3.0}});
    t.SetGruppo(nota);
    const auto mezzo = [&](int riga) { return (riga - 1) * h() + h() / 2; };
    EXPECT_EQ(Immagine().pixelColor(22, mezzo(1)), QColor(0x1F, 0x2A, 0x5C))
        << "a note from another machine shows its own colours";
    t.SetColori({{"A", QColor(255, 0, 0)}, {"B", QColor(0, 0, 255)}});
    const QImage img = Immagine();
    EXPECT_EQ(img.pixelColor(22, mezzo(1)), QColor(0x1F, 0x2A, 0x5C));
    EXPECT_EQ(img.pixelColor(22, mezzo(2)), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(22, mezzo(3)), QColor(0, 255, 0));
}

TEST_F(Campioni, ANewYarnTableIsOneUndoStepThatRedraws) {
    t.SetGruppo(G(1, {F(2, "A"), F(1, "B")}));
    Filato a;
    a.Lettera = "A";
    a.Colore = 0x00FF00;
    const int updates = update.count();
    t.SetFilatiNota({a}, {"ART-7", ""}, "Filati della nota");
    EXPECT_EQ(update.count(), updates + 1);
    const int mezzo = h() / 2;
    EXPECT_EQ(Immagine().pixelColor(22, mezzo), QColor(0, 255, 0));
    QUndoStack& pila = *t.PilaAnnulla();
    ASSERT_EQ(pila.count(), 1);
    EXPECT_EQ(pila.undoText(), "Filati della nota");

    t.SetFilatiNota({a}, {"ART-7", ""}, "di nuovo"); // the same yarns: no step
    EXPECT_EQ(pila.count(), 1);
    EXPECT_THROW(t.SetFilatiNota({a, a}, {}, "doppio"), Errore);
    EXPECT_EQ(pila.count(), 1);

    pila.undo();
    EXPECT_TRUE(t.GruppoNota()->Filati().empty());
    EXPECT_TRUE(t.GruppoNota()->Articolo().Vuoto());
    EXPECT_EQ(Immagine().pixelColor(22, mezzo), Bianco);
    pila.redo();
    EXPECT_EQ(t.GruppoNota()->Filati(), std::vector<Filato>{a});
    EXPECT_EQ(t.GruppoNota()->Articolo().Codice, "ART-7");
}

TEST_F(Campioni, LettersOfMoreThanOneByteAndLongNotes) {
    // "AB" shares its first byte with "A", "é" is two bytes; B has no colour. Past the first
    // rows, enough rows that the swatches reach the canvas in several runs.
    std::vector<Elemento> fili = {F(1, "A"), F(1, "AB"), F(1, "é"), F(1, "B")};
    for (int k = 0; k < 700; ++k)
        fili.push_back(F(1, k % 3 == 0 ? "AB" : "A"));
    t.SetGruppo(G(1, fili));
    const QColor rosso(255, 0, 0), verde(0, 255, 0), blu(0, 0, 255);
    t.SetColori({{"A", rosso}, {"AB", verde}, {QString::fromUtf8("é"), blu}});
    std::vector<std::tuple<float, QRgb>> attesi, trovati;
    for (std::size_t k = 0; k < fili.size(); ++k) {
        const std::string& lettera = std::get<FiloPtr>(fili[k])->Colore();
        const QColor c = lettera == "A"    ? rosso
                         : lettera == "AB" ? verde
                         : lettera == "é"  ? blu
                                           : QColor();
        if (!c.isValid())
            continue;
        const auto top = static_cast<float>(static_cast<int>(k) * h());
        attesi.emplace_back(top + 2, Contorno.rgba());
        attesi.emplace_back(top + 3, c.rgba());
    }
    for (const DrawOp& op : v.Disegno().Operations())
        if (op.kind == DrawOp::Kind::Box && (op.x1 == 16 || op.x1 == 17))
            trovati.emplace_back(op.y1, op.colour);
    EXPECT_EQ(trovati, attesi);
}

TEST_F(Campioni, EachFullRedrawTakesTheSwatchesOfTheRowsItDraws) {
    // The swatches come from the redraw's own walk: an edit inside a group shows at once, a
    // shorter note leaves nothing of the longer one, and an empty note (which the redraw fills
    // with one thread) shows none.
    const auto dentro = G(2, {F(1, "A"), F(1, "C")});
    const auto nota = G(1, {dentro, F(1, "B"), F(3, "A")});
    const QRgb rosso = QColor(255, 0, 0).rgba();
    const QRgb blu = QColor(0, 0, 255).rgba();
    t.SetColori({{"A", QColor(rosso)}, {"B", QColor(blu)}});
    const auto campioni = [&] {
        std::vector<std::pair<int, QRgb>> out;
        for (const DrawOp& op : v.Disegno().Operations())
            if (op.kind == DrawOp::Kind::Box && op.x1 == 17)
                out.emplace_back(static_cast<int>(op.y1) / h() + 1, op.colour);
        return out;
    };
    using Attesi = std::vector<std::pair<int, QRgb>>;
    t.SetGruppo(nota);
    EXPECT_EQ(campioni(), (Attesi{{1, rosso}, {3, blu}, {4, rosso}}));
    std::get<FiloPtr>(dentro->Item(1))->SetColore("B");
    t.SetGruppo(nota);
    EXPECT_EQ(campioni(), (Attesi{{1, blu}, {3, blu}, {4, rosso}}));
    t.SetGruppo(G(1, {F(1, "C"), F(1, "B")}));
    EXPECT_EQ(campioni(), (Attesi{{2, blu}}));
    t.SetGruppo(G(1, {}));
    EXPECT_EQ(v.ConteggioFili(), 1);
    EXPECT_EQ(campioni(), Attesi{});
}
