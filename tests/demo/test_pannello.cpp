// The side panel follows every Update: NODUX, the expansion and its length, the threads per
// colour; the comment and the arrangement are edited there.

#include "demo_helpers.h"
#include "inizio_sviluppo.h"
#include "nota_helpers.h"
#include "pannello_nota.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <teliera/testo.h>
#include <teliera/vista_teliera.h>

#include <map>

using namespace teliera;
using test::DemoTest;
using test::F;
using test::G;

namespace {

// Opens sample notes or sets small ones through the control, then reads the panel's fields by
// object name and compares them with what the model itself reports. The expected counts come from
// the expansion text, where each character is one thread: "AABA" gives A 3 and B 1. Edits go the
// other way: keys typed into the panel must reach the control and, after a save, the file. The
// last test sets a note too long to expand, so its expected counts are worked out by arithmetic
// instead.
std::map<std::string, uint64_t> ContaNelloSviluppo(const std::string& sviluppo) {
    std::map<std::string, uint64_t> out;
    for (char c : sviluppo)
        ++out[std::string(1, c)];
    return out;
}

class PannelloTest : public DemoTest {
protected:
    // Matches both object name and widget type. A miss is recorded as a failure but does not stop
    // the test, and the null still goes back to the caller.
    template <typename T> T* Campo(const char* nome) {
        T* c = w.Pannello().findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    /// A click below the last row: a thread added there, one Update.
    void AggiungiInFondo() {
        auto* canvas = t().findChild<QWidget*>("PctDraw");
        const int h = t().Vista().AltezzaRiga();
        QTest::mouseClick(canvas, Qt::LeftButton, {},
                          QPoint(10, t().Vista().ConteggioFili() * h + h / 2));
    }

    // Column 0 holds the colour and column 1 the count. The map makes the comparison independent
    // of row order; a cell that is not a plain number would read as 0.
    std::map<std::string, uint64_t> Tabella() {
        std::map<std::string, uint64_t> out;
        auto* t = Campo<QTableWidget>("FiliPerColore");
        for (int r = 0; r < t->rowCount(); ++r)
            out[t->item(r, 0)->text().toStdString()] = t->item(r, 1)->text().toULongLong();
        return out;
    }
};

// The counts agree with the expansion the model writes, colour by colour.
TEST_F(PannelloTest, SegueOgniUpdate) {
    for (const char* nome : {"ordito.xml", "trama.xml"}) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(w.Apri(test::Esempio(nome)));
        const GruppoPtr nota = test::NotaDelFile(test::Esempio(nome));
        EXPECT_EQ(Campo<QPlainTextEdit>("NODUX")->toPlainText().toStdString(), nota->ToNODUX());
        EXPECT_EQ(Campo<QPlainTextEdit>("Sviluppo")->toPlainText().toStdString(), nota->Sviluppo());
        EXPECT_EQ(Tabella(), ContaNelloSviluppo(nota->Sviluppo()));
        // The leading space keeps a count such as 12 from matching the tail of 112.
        EXPECT_TRUE(Campo<QLabel>("Lunghezza")
                        ->text()
                        .contains(QString(" %1 fili").arg(nota->Sviluppo().size())));
        EXPECT_EQ(Campo<QPlainTextEdit>("Commento")->toPlainText().toStdString(), nota->Commento());
        EXPECT_EQ(Campo<QLineEdit>("Disposizione")->text().toStdString(), nota->Disposizione());
    }
    // Set straight on the control, with no file opened, so the panel has to follow the control
    // itself. Two A, then three times one B, gives A 2 and B 3.
    t().SetGruppo(G(1, {F(2, "A"), G(3, {F(1, "B")})}));
    EXPECT_EQ(Campo<QPlainTextEdit>("NODUX")->toPlainText(), t().NODUX());
    EXPECT_EQ(Tabella(), (std::map<std::string, uint64_t>{{"A", 2}, {"B", 3}}));
    EXPECT_EQ(Campo<QPlainTextEdit>("Commento")->toPlainText(), "");
}

// Typed in the panel, written into the note, saved with it; the note is modified.
TEST_F(PannelloTest, CommentoEDisposizioneSiModificano) {
    // Works on a copy, since the save below overwrites the file.
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    auto* commento = Campo<QPlainTextEdit>("Commento");
    commento->clear();
    QTest::keyClicks(commento, "Nuovo commento");
    auto* disposizione = Campo<QLineEdit>("Disposizione");
    // Typed text replaces a selection, so the old value goes without a separate clear.
    disposizione->selectAll();
    QTest::keyClicks(disposizione, "Pettine 10/2");
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(t().Commento(), "Nuovo commento");
    EXPECT_EQ(t().Disposizione(), "Pettine 10/2");

    Aziona("Salva");
    // Read from disk again, so the check does not depend on what the control holds in memory.
    const GruppoPtr riletto = test::NotaDelFile(p);
    EXPECT_EQ(riletto->Commento(), "Nuovo commento");
    EXPECT_EQ(riletto->Disposizione(), "Pettine 10/2");
    EXPECT_FALSE(w.isWindowModified());
}

// A note of a thousand million threads: counted, never expanded.
// An expansion of a billion characters shows its beginning and its length, never the whole.
TEST_F(PannelloTest, SviluppoTroppoLungoAccorciato) {
    t().SetGruppo(G(1, {G(32767, {F(32767, "A"), F(1, "B")})}));
    EXPECT_EQ(Tabella(), (std::map<std::string, uint64_t>{{"A", 32767ull * 32767}, {"B", 32767}}));
    EXPECT_TRUE(Campo<QLabel>("Lunghezza")->text().contains(QString::number(32767ull * 32768)));
    const QString testo = Campo<QPlainTextEdit>("Sviluppo")->toPlainText();
    QString inizio;
    while (inizio.size() < qsizetype(demo::PannelloNota::SviluppoMostrato))
        inizio += QString(32767, u'A') + u'B';
    inizio.truncate(demo::PannelloNota::SviluppoMostrato);
    EXPECT_TRUE(testo.startsWith(inizio + u'…'));
    EXPECT_TRUE(testo.contains(QLocale().toString(32767ull * 32768)))
        << testo.right(80).toStdString();
    EXPECT_LT(testo.size(), qsizetype(demo::PannelloNota::SviluppoMostrato + 100));
}

// An edit that leaves the comment alone does not set the comment box again: a long comment took
// seconds to lay out at every Update. The box's plain text differs from the note's comment for
// some characters, so the box alone cannot tell that nothing changed.
TEST_F(PannelloTest, CommentoNonRifattoAOgniModifica) {
    const struct {
        const char* nome;
        QString commento;
    } casi[] = {
        {"lines", QStringLiteral("prima riga\nseconda riga")},
        {"CR LF lines", QStringLiteral("prima riga\r\nseconda riga")},
        {"non-breaking space", QStringLiteral("30\u00a0Nm")},
        {"paragraph separator", QStringLiteral("prima\u2029seconda")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const GruppoPtr nota = G(1, {F(2, "A"), G(3, {F(1, "B")})});
        nota->SetCommento(c.commento.toStdString());
        t().SetGruppo(nota);
        auto* box = Campo<QPlainTextEdit>("Commento");
        const QString mostrato = box->toPlainText();
        int rifatto = 0;
        const auto conta = QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                                            [&] { ++rifatto; });
        AggiungiInFondo();
        t().Annulla();
        t().Ripeti();
        EXPECT_EQ(rifatto, 0);
        EXPECT_EQ(box->toPlainText(), mostrato);
        // A change of the comment itself still reaches the box at the next Update.
        t().SetCommento(c.commento + u'!');
        AggiungiInFondo();
        EXPECT_GT(rifatto, 0);
        EXPECT_EQ(box->toPlainText(), mostrato + u'!');
        QObject::disconnect(conta);
    }
}

// The beginning of the expansion, made without the rest, is the expansion cut where asked,
// before a character the cut would split.
TEST(InizioSviluppo, ComeLoSviluppoTagliato) {
    const GruppoPtr note[] = {
        G(1, {F(3, "A"), G(4, {F(2, "B"), G(0, {F(5, "Z")}), G(3, {F(1, "C"), F(2, "D")})}),
              F(-2, "X"), F(2, "E")}),
        G(2, {G(5, {F(2, "é"), F(1, "€")}), F(3, "A"), G(-1, {F(2, "Q")})}),
        G(0, {F(4, "A")}),
        G(1, {}),
    };
    for (const GruppoPtr& nota : note) {
        const std::string intero = nota->Sviluppo();
        for (std::size_t limite = 0; limite <= intero.size() + 2; ++limite) {
            const std::string inizio = demo::InizioSviluppo(*nota, limite);
            const std::size_t atteso =
                limite >= intero.size() ? intero.size() : InizioCarattere(intero, limite);
            EXPECT_EQ(inizio, intero.substr(0, atteso)) << intero << " at " << limite;
        }
    }
}

} // namespace
