// Selection, the current-thread marker and the canvas's clicks, with real mouse events. The
// control's own pieces stand in a small rig where a test must see which operations a click
// calls (grouping comes with its own piece); figures come from the measured row height.

#include "mouse_helpers.h"

#include "disegno.h"
#include "eventi.h"
#include "identita.h"
#include "operazioni.h"
#include "pannello_filo.h"
#include "scorrimento.h"
#include "selezione.h"
#include "stato.h"

#include <QPainter>

#include <string>
#include <utility>
#include <vector>

using namespace teliera;
using test::F;
using test::Fili;
using test::G;

namespace {

// The control's pieces wired as the control wires them, recording the operations called.
class Banco : public ::testing::Test, public Operazioni {
protected:
    Banco() {
        ambiente.SetDimensioniSchermo(QSize(800, 600));
        stato.AltezzaRiga = std::max(1, round32(canvas->TextHeight()));
        stato.GruppoNota = Gruppo::Nuovo();
        controllo.resize(300 + scorrimento.VScroll().width(), 300);
        controllo.show();
    }

    void Disegna() override { disegno.Disegna(stato.GruppoNota); }
    void DisegnaGriglia() override { disegno.DisegnaGriglia(); }
    void Seleziona(int32_t indice) override { selezione.Seleziona(indice); }
    void MostraPannelloFilo() override {
        chiamate.push_back("MostraPannelloFilo");
        pannello.MostraPannelloFilo();
    }
    void InserisciDopo(bool ridisegna) override {
        chiamate.push_back("InserisciDopo");
        pannello.InserisciDopo(ridisegna);
    }
    void NascondiPannelloFilo() override { pannello.Nascondi(); }
    void EliminaSelezionato(bool ridisegna) override { pannello.EliminaSelezionato(ridisegna); }
    void AggiornaScrollbar() override { scorrimento.AggiornaScrollbar(); }
    void MostraRiga(int32_t indice) override { scorrimento.MostraRiga(indice); }
    PosizioneBarre Barre() const override { return {}; }
    void RiportaBarre(const PosizioneBarre&) override {}
    bool PannelloFiloAperto() const override { return pannello.Aperto(); }
    void ConfermaPannelloFilo() override { pannello.Conferma(); }
    void SegnalaUpdate() override {}
    void MostraPannelloGruppo(int32_t) override { chiamate.push_back("MostraPannelloGruppo"); }
    void NascondiPannelloGruppo() override {}
    bool PannelloGruppoAperto() const override { return false; }
    void PassoGruppo(int) override {}
    void ConfermaPannelloGruppo() override {}
    GruppoPtr GruppoAperto() const override { return nullptr; }
    void Raggruppa(int32_t da, int32_t a) override {
        raggruppati.emplace_back(da, a);
        if (raggruppaFallisce)
            throw Errore("gruppo rifiutato");
    }

    int h() const { return stato.AltezzaRiga; }
    void Nota(int n) {
        stato.GruppoNota = test::Fili(n);
        stato.IndiceSelezionato = 1;
        Disegna();
    }
    /// Viewport of `righe` rows.
    void Vista(int righe) {
        controllo.resize(300 + scorrimento.VScroll().width(),
                         righe * h() + scorrimento.HScroll().height());
    }
    void Evento(QEvent::Type tipo, Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        const QPointF p(x, y);
        QMouseEvent e(tipo, p, canvas->mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }
    void Trascina(int da, int a) {
        const double x = 30 + stato.LarghezzaEtichette / 2.0;
        Evento(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, (da - 0.5) * h());
        Evento(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, (a - 0.5) * h());
        Evento(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, (a - 0.5) * h());
    }
    int Top() const { return canvas->y(); }

    Ambiente ambiente;
    Stato stato;
    QWidget controllo;
    PctDraw* canvas = new PctDraw(&controllo);
    LblRipetizione etichette;
    IlDraw il;
    MessageBox messageBox = RegistroMessaggi().Seam();
    PannelloFilo pannello{stato, *canvas, messageBox, *this};
    Scorrimento scorrimento{stato, controllo, *canvas, ambiente};
    Selezione selezione{stato, *canvas, il, scorrimento.ShapeRaggruppa(), *this};
    teliera::Disegno disegno{stato, *canvas, etichette, il, ambiente, *this};
    Eventi* eventi = new Eventi(controllo, *canvas, selezione, scorrimento);

    std::vector<std::string> chiamate;
    std::vector<std::pair<int, int>> raggruppati;
    bool raggruppaFallisce = false;
};

// Dragging over the labels groups the rows, in the order dragged; a drag back to its start row
// groups that one row.
TEST_F(Banco, TrascinamentoRaggruppa) {
    Nota(8);
    Trascina(2, 5);
    Trascina(5, 2);
    Evento(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 40, 3.5 * h());
    Evento(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 40, 5.5 * h());
    Evento(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 40, 3.5 * h());
    Evento(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 40, 3.5 * h());
    EXPECT_EQ(raggruppati, (std::vector<std::pair<int, int>>{{2, 5}, {5, 2}, {4, 4}}));
    EXPECT_FALSE(scorrimento.ShapeRaggruppa().Visible());
}

// A note redrawn during the press leaves rows that no longer exist: the release only ends the
// drag. A second press while one is pending is ignored.
TEST_F(Banco, RilascioDopoUnRidisegnoESecondaPressione) {
    Nota(8);
    const double x = 30 + stato.LarghezzaEtichette / 2.0;
    Evento(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, 1.5 * h());
    Evento(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, 6.5 * h());
    Evento(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, 10,
           20.5 * h());
    EXPECT_TRUE(chiamate.empty()) << "the press below the last row was ignored";
    EXPECT_EQ(stato.TrascinaDa, 2);
    Nota(3);
    Evento(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, 6.5 * h());
    EXPECT_TRUE(raggruppati.empty());
    EXPECT_FALSE(scorrimento.ShapeRaggruppa().Visible());
    EXPECT_EQ(stato.TrascinaDa, 0);

    Evento(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, 2.5 * h());
    stato.GruppoNota = Gruppo::Nuovo();
    stato.GruppoNota->AggiungiNuovoFilo(1, "A");
    Disegna();
    Evento(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, 2.5 * h());
    EXPECT_EQ(stato.IndiceSelezionato, 1) << "row 3 is gone: nothing is selected";
    EXPECT_EQ(stato.TrascinaDa, 0);
}

// An error of an operation a handler calls is logged, not let into Qt's event loop, and the
// drag still ends.
TEST_F(Banco, ErroreNelGestoreRegistrato) {
    static std::vector<QString> log;
    log.clear();
    const auto prima = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { log.push_back(m); });
    Nota(8);
    raggruppaFallisce = true;
    Trascina(2, 4);
    qInstallMessageHandler(prima);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].contains("PctDraw_MouseUp")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("gruppo rifiutato"));
    EXPECT_FALSE(scorrimento.ShapeRaggruppa().Visible());
    EXPECT_EQ(stato.TrascinaDa, 0);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

// With 10 rows visible: Seleziona(12) scrolls by 3, Seleziona(11) by 2; scrolled by 5 rows,
// Seleziona(3) makes row 3 the top one.
TEST_F(Banco, SelezionaScorreFinoAllaRiga) {
    Nota(40);
    Vista(10);
    struct Caso {
        int valore, riga, atteso;
    };
    for (const Caso c : {Caso{0, 12, 3}, Caso{0, 11, 2}, Caso{5, 3, 2}, Caso{5, 8, 5}}) {
        scorrimento.VScroll().SetValue(c.valore);
        selezione.Seleziona(c.riga);
        EXPECT_EQ(scorrimento.VScroll().Value(), c.atteso) << c.riga;
        EXPECT_EQ(Top(), -h() * c.atteso);
        EXPECT_EQ(stato.IndiceSelezionato, c.riga);
    }
}

// A row outside the note only erases the marker: the selection stays, nothing scrolls.
TEST_F(Banco, SelezionaFuoriDallaNota) {
    Nota(40);
    Vista(10);
    selezione.Seleziona(3);
    for (int fuori : {0, 41}) {
        selezione.Seleziona(fuori);
        EXPECT_EQ(stato.IndiceSelezionato, 3);
        EXPECT_EQ(scorrimento.VScroll().Value(), 0);
        const DrawOp ultima = canvas->Lista().Operations().back();
        EXPECT_EQ(ultima.kind, DrawOp::Kind::Box);
        EXPECT_EQ(ultima.y1, 2 * h() + 1);
        EXPECT_EQ(ultima.y2, 3 * h() - 1);
    }
}

// However short the rows, moving the marker leaves no pixel of it outside the current row's
// erase rectangle.
TEST_F(Banco, SegnoSenzaTracce) {
    for (int px : {4, 6, 8, 10, 12, 13}) {
        QFont f = canvas->Font();
        f.setPixelSize(px);
        canvas->SetFont(f);
        stato.AltezzaRiga = std::max(1, round32(canvas->TextHeight()));
        Nota(6);
        for (int r : {2, 3, 5, 4})
            selezione.Seleziona(r);
        const int H = h();
        QImage img(30, 6 * H, QImage::Format_ARGB32);
        {
            QPainter p(&img);
            canvas->Dipingi(p, img.rect());
        }
        const QColor segno(0, 0, 128);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < 15; ++x)
                if (img.pixelColor(x, y) == segno) {
                    EXPECT_TRUE(y >= 3 * H + 1 && y <= 4 * H - 1)
                        << "h " << H << ": a marker pixel at " << x << "," << y;
                }
        int dipinti = 0;
        for (int y = 3 * H; y < 4 * H; ++y)
            for (int x = 0; x < 15; ++x)
                dipinti += img.pixelColor(x, y) == segno;
        if (H >= 4) {
            EXPECT_GT(dipinti, 0) << "h " << H << ": the current row shows its marker";
        }
    }
}

// A row height of 0 (a font that cannot measure "|") still gives rows 1 pixel high to the
// mouse, the scroll bars and Seleziona.
TEST_F(Banco, AltezzaRigaZero) {
    Nota(400);
    stato.AltezzaRiga = 0;
    Vista(10);
    scorrimento.AggiornaScrollbar();
    EXPECT_GT(scorrimento.VScroll().Max(), 0);
    selezione.Seleziona(390);
    EXPECT_EQ(stato.IndiceSelezionato, 390);
    Evento(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 10, 2.2);
    Evento(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 10, 9);
    Evento(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 10, 9);
    EXPECT_EQ(stato.IndiceSelezionato, 3);
}

// Moving the marker back and forth on short rows erases each old marker for good: the canvas
// keeps no growing pile of them.
TEST_F(Banco, SegnoSpostatoNonSiAccumula) {
    for (int px : {6, 10, 12}) {
        QFont f = canvas->Font();
        f.setPixelSize(px);
        canvas->SetFont(f);
        stato.AltezzaRiga = std::max(1, round32(canvas->TextHeight()));
        Nota(6);
        for (int r : {2, 3, 2, 3})
            selezione.Seleziona(r);
        const std::size_t dopo = canvas->Lista().Size();
        for (int k = 0; k < 50; ++k)
            selezione.Seleziona(2 + k % 2);
        EXPECT_EQ(canvas->Lista().Size(), dopo) << "h " << h();
    }
}

TEST(PosizioneInGruppo, OggettoStessoNonValore) {
    auto terzo = F(1, "A");
    auto sotto = G(2, {F(1, "B")});
    auto g = G(1, {F(1, "A"), sotto, terzo, F(1, "A")});
    EXPECT_EQ(PosizioneInGruppo(terzo), 3);
    EXPECT_EQ(PosizioneInGruppo(sotto), 2);
    EXPECT_EQ(PosizioneInGruppo(Elemento{}), 0);
    EXPECT_EQ(PosizioneInGruppo(g), 0) << "no parent";
    EXPECT_EQ(PosizioneInGruppo(F(1, "A")), 0) << "an equal value elsewhere is not the item";
}

class Clic : public test::ControlloMostrato {};

// The row of a floating y: rounded half to even, then divided; a y on a row line belongs to the
// row below. For h = 15, 29.6 is row 3 and 14.4 row 1.
TEST_F(Clic, RigaDiUnaYConLaVirgola) {
    t.SetGruppo(Fili(10));
    const int H = h();
    struct Caso {
        double y;
        int riga;
    };
    for (const Caso c : {Caso{2 * H - 0.4, 3}, Caso{H - 0.6, 1}, Caso{double(H), 2},
                         Caso{2 * H - 0.5, 3}, Caso{2 * H + 0.5, 3}, Caso{H - 1.5, 1}}) {
        Premi(10, c.y);
        Rilascia(10, c.y);
        EXPECT_EQ(v.IndiceSelezionato(), c.riga) << c.y;
    }
}

// In the margin a press selects at once, unless a modifier key is held.
TEST_F(Clic, MargineConEsenzaTasti) {
    t.SetGruppo(Fili(10));
    Premi(10, YRiga(4));
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    Rilascia(10, YRiga(4));
    for (auto tasto : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        Premi(10, YRiga(7), Qt::LeftButton, tasto);
        Rilascia(10, YRiga(7));
        EXPECT_EQ(v.IndiceSelezionato(), 4);
    }
}

// A click on a label selects on release; a right click there opens the thread panel, unless it
// is released outside the labels.
TEST_F(Clic, ClicSullEtichetta) {
    t.SetGruppo(Fili(10));
    Premi(XEtichetta(), YRiga(3));
    EXPECT_EQ(v.IndiceSelezionato(), 1);
    Rilascia(XEtichetta(), YRiga(3));
    EXPECT_EQ(v.IndiceSelezionato(), 3);
    EXPECT_FALSE(v.PannelloFiloVisibile());

    Premi(XEtichetta(), YRiga(5), Qt::RightButton);
    Rilascia(30 + v.LarghezzaEtichette(), YRiga(5), Qt::RightButton);
    EXPECT_EQ(v.IndiceSelezionato(), 5);
    EXPECT_FALSE(v.PannelloFiloVisibile());

    Premi(XEtichetta(), YRiga(6), Qt::RightButton);
    Rilascia(XEtichetta(), YRiga(6), Qt::RightButton);
    EXPECT_EQ(v.IndiceSelezionato(), 6);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.PosizionePannelloFilo().y(), 5 * h() - 1);
}

// Below the last row a thread is appended to the root, outside the group that ends the note.
TEST_F(Clic, ClicSottoLUltimaRiga) {
    auto gruppo = G(2, {F(1, "B"), F(2, "C")});
    t.SetGruppo(G(1, {F(1, "A"), gruppo}));
    Premi(200, YRiga(5));
    Rilascia(200, YRiga(5));
    EXPECT_EQ(v.ConteggioFili(), 4);
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    EXPECT_EQ(v.GruppoNota()->Dimensione(), 3u);
    EXPECT_EQ(gruppo->Dimensione(), 2u);
    EXPECT_EQ(v.TabellaFili().at(4).Padre, v.GruppoNota());
    EXPECT_TRUE(v.PannelloFiloVisibile());
}

// Qt's double click: press, release, double click, release. The double click stands for the
// second press and opens the panel; it does not press again.
TEST_F(Clic, DoppioClic) {
    t.SetGruppo(Fili(10));
    auto doppio = [&](double x, double y) {
        Premi(x, y);
        Rilascia(x, y);
        Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, x, y);
        Rilascia(x, y);
    };
    doppio(XEtichetta(), YRiga(4));
    EXPECT_EQ(v.IndiceSelezionato(), 4);
    EXPECT_TRUE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.TrascinaDa(), 0);
    doppio(XEtichetta(), YRiga(12));
    EXPECT_EQ(v.ConteggioFili(), 11) << "one thread appended, not two";
    EXPECT_EQ(v.IndiceSelezionato(), 11);
}

// A drag down from row 2 to row 5 and one up from 5 to 2 make the same group of four rows.
TEST_F(Clic, TrascinamentoInSuEInGiu) {
    for (auto [da, a] : {std::pair{2, 5}, std::pair{5, 2}}) {
        t.SetGruppo(Fili(8));
        Premi(XEtichetta(), YRiga(da));
        Muovi(XEtichetta(), YRiga(a));
        Rilascia(XEtichetta(), YRiga(a));
        const GruppoVisto nota = v.GruppoNota();
        ASSERT_EQ(nota->Dimensione(), 5u) << da;
        const Elemento secondo = nota->Item(2);
        ASSERT_TRUE(std::holds_alternative<GruppoPtr>(secondo)) << da;
        EXPECT_EQ(std::get<GruppoPtr>(secondo)->Dimensione(), 4u);
        EXPECT_FALSE(v.Riquadro().Visible());
    }
}

// A press whose row cannot be computed raises inside the handler: it is logged, and the
// control goes on.
TEST_F(Clic, ErroreNelGestoreNonEsce) {
    static std::vector<QString> log;
    log.clear();
    t.SetGruppo(Fili(3));
    const auto prima = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { log.push_back(m); });
    Premi(10, 3e9);
    qInstallMessageHandler(prima);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].startsWith("PctDraw_MouseDown: ")) << log[0].toStdString();
    EXPECT_EQ(v.ConteggioFili(), 3);
    Premi(10, YRiga(2));
    EXPECT_EQ(v.IndiceSelezionato(), 2);
}

// A press on the open thread panel belongs to the panel: Qt hands it on to the canvas when the
// panel does not take it, and the row under the panel must not become current.
TEST_F(Clic, PressioneSulPannelloNonSeleziona) {
    t.SetGruppo(Fili(10));
    Premi(XEtichetta(), YRiga(3), Qt::RightButton);
    Rilascia(XEtichetta(), YRiga(3), Qt::RightButton);
    ASSERT_TRUE(v.PannelloFiloVisibile());
    QWidget* pannello = t.findChild<QWidget*>("PctEdit");
    const QPoint angolo(pannello->width() - 2, pannello->height() - 2);
    ASSERT_EQ(pannello->childAt(angolo), nullptr) << "a spot of the panel itself";
    ASSERT_GT(pannello->mapToParent(angolo).y(), 3 * h()) << "over another row";
    QTest::mousePress(pannello, Qt::LeftButton, {}, angolo);
    QTest::mouseDClick(pannello, Qt::LeftButton, {}, angolo);
    QTest::mouseRelease(pannello, Qt::LeftButton, {}, angolo);
    EXPECT_EQ(v.IndiceSelezionato(), 3);
    EXPECT_EQ(v.TrascinaDa(), 0);
}

// Past y = 32767 the mouse, the bar and the band still reach every row.
TEST_F(Clic, RigheOltreIl16Bit) {
    const int n = 40000 / h() + 100;
    t.SetGruppo(Fili(n));
    Viewport(300, 10 * h());
    ASSERT_EQ(vs().Max(), n + 1 - 10);
    vs().setValue(vs().Max());
    EXPECT_EQ(Top(), -h() * vs().Max());
    Premi(10, YRiga(n));
    Rilascia(10, YRiga(n));
    EXPECT_EQ(v.IndiceSelezionato(), n);
    Premi(XEtichetta(), YRiga(n - 3));
    Muovi(XEtichetta(), YRiga(n - 1));
    EXPECT_EQ(v.Riquadro().Top(), (n - 4) * h());
    EXPECT_EQ(v.Riquadro().Height(), 3 * h());
    Rilascia(XEtichetta(), YRiga(n - 1));
    // The rows were grouped: the range's last row is current.
    EXPECT_EQ(v.IndiceSelezionato(), n - 1);
    EXPECT_EQ(v.TabellaGruppi().size(), 2u);
}

} // namespace
