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

#include <teliera/testo.h>

#include <map>

using namespace teliera;
using test::DemoTest;
using test::F;
using test::G;

namespace {

std::map<std::string, uint64_t> ContaNelloSviluppo(const std::string& sviluppo) {
    std::map<std::string, uint64_t> out;
    for (char c : sviluppo)
        ++out[std::string(1, c)];
    return out;
}

class PannelloTest : public DemoTest {
protected:
    template <typename T> T* Campo(const char* nome) {
        T* c = w.Pannello().findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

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
        EXPECT_TRUE(Campo<QLabel>("Lunghezza")
                        ->text()
                        .contains(QString(" %1 fili").arg(nota->Sviluppo().size())));
        EXPECT_EQ(Campo<QPlainTextEdit>("Commento")->toPlainText().toStdString(), nota->Commento());
        EXPECT_EQ(Campo<QLineEdit>("Disposizione")->text().toStdString(), nota->Disposizione());
    }
    t().SetGruppo(G(1, {F(2, "A"), G(3, {F(1, "B")})}));
    EXPECT_EQ(Campo<QPlainTextEdit>("NODUX")->toPlainText(), t().NODUX());
    EXPECT_EQ(Tabella(), (std::map<std::string, uint64_t>{{"A", 2}, {"B", 3}}));
    EXPECT_EQ(Campo<QPlainTextEdit>("Commento")->toPlainText(), "");
}

// Typed in the panel, written into the note, saved with it; the note is modified.
TEST_F(PannelloTest, CommentoEDisposizioneSiModificano) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    auto* commento = Campo<QPlainTextEdit>("Commento");
    commento->clear();
    QTest::keyClicks(commento, "Nuovo commento");
    auto* disposizione = Campo<QLineEdit>("Disposizione");
    disposizione->selectAll();
    QTest::keyClicks(disposizione, "Pettine 10/2");
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(t().Commento(), "Nuovo commento");
    EXPECT_EQ(t().Disposizione(), "Pettine 10/2");

    Aziona("Salva");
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
