// Incolla NODUX (a notation as the new note) and Comprimi (the note replaced by its expansion
// compressed), with their errors and the warning before edits are lost.

#include "demo_helpers.h"
#include "forme_nota.h"
#include "nota_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace teliera;
using test::DemoTest;
using test::F;
using test::G;

namespace {

using Risposta = demo::Dialoghi::Risposta;

// Pasted text as users bring it: line ends and tabs are blanks, and a fault names its column.
TEST_F(DemoTest, IncollaNoduxLeggeLaNotazione) {
    QGuiApplication::clipboard()->setText("3A(1B)*2");
    const struct {
        const char* testo;
        const char* nodux;  // null: refused
        const char* errore; // what the message says
    } casi[] = {
        {"2A(1B1C)*4 5D", "2A(1B1C)*4 5D", nullptr},
        {"2A\r\n(1B1C)*4\n\t5D\n", "2A(1B1C)*4 5D", nullptr},
        {"éA 3é", nullptr, "Colori non ammessi: é."},
        {"2A(1B", nullptr, "alla colonna 6 si attende ')'"},
        {"2A\n(1B)", nullptr, "alla colonna 8 si attende '*'"},
        {"40000A", nullptr, "alla colonna 1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
        const QString prima = t().NODUX();
        dialoghi.errori.clear();
        dialoghi.nodux = QString::fromUtf8(c.testo);
        Aziona("IncollaNodux");
        EXPECT_EQ(dialoghi.noduxProposto, "3A(1B)*2") << "the clipboard is offered";
        if (c.nodux) {
            EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
            EXPECT_EQ(t().NODUX().toStdString(), c.nodux);
            EXPECT_TRUE(w.Percorso().isEmpty()) << "a new note, not the file's";
            EXPECT_EQ(w.windowTitle(), "Senza titolo[*] - Teliera");
            EXPECT_TRUE(w.isWindowModified());
        } else {
            ASSERT_EQ(dialoghi.errori.size(), 1);
            EXPECT_TRUE(dialoghi.errori[0].contains(c.errore)) << dialoghi.errori[0].toStdString();
            EXPECT_EQ(t().NODUX(), prima);
            EXPECT_EQ(w.Percorso(), test::Esempio("ordito.xml"));
            EXPECT_FALSE(w.isWindowModified());
        }
        dialoghi.risposta = Risposta::Scarta;
    }
}

// Incolla NODUX replaces the note: unsaved edits are asked about first, and a cancel keeps them.
TEST_F(DemoTest, IncollaNoduxChiedePrimaDiPerdereLeModifiche) {
    t().SetGruppo(G(1, {F(5, "C")}));
    dialoghi.nodux = "1A";
    dialoghi.risposta = Risposta::Annulla;
    Aziona("IncollaNodux");
    EXPECT_EQ(t().NODUX(), "5C");
    EXPECT_EQ(dialoghi.domande.size(), 1);

    dialoghi.risposta = Risposta::Scarta;
    dialoghi.nodux.reset(); // the notation dialog is cancelled
    Aziona("IncollaNodux");
    EXPECT_EQ(t().NODUX(), "5C");

    // Through its shortcut, as typed on the window.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    dialoghi.nodux = "1A";
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t().NODUX(), "1A");
}

// Comprimi finds the repeats of the expansion again, keeps the note's file, comment and
// arrangement, and leaves the note modified; nothing changes without the confirmation.
TEST_F(DemoTest, ComprimiSostituisceLaNotaDopoLaConferma) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    const GruppoVisto prima = t().Vista().GruppoNota();
    const std::string sviluppo = prima->Sviluppo();

    dialoghi.conferma = false;
    Aziona("Comprimi");
    ASSERT_EQ(dialoghi.conferme.size(), 1);
    EXPECT_TRUE(dialoghi.conferme[0].contains("ordito.xml"));
    EXPECT_EQ(t().Vista().GruppoNota(), prima);
    EXPECT_FALSE(w.isWindowModified());

    dialoghi.conferma = true;
    Aziona("Comprimi");
    const GruppoVisto dopo = t().Vista().GruppoNota();
    EXPECT_EQ(dopo->Sviluppo(), sviluppo);
    EXPECT_TRUE(dialoghi.conferme[1].contains(QString::fromStdString(dopo->ToNODUX())));
    EXPECT_LE(dopo->ToNODUX().size(), prima->ToNODUX().size());
    EXPECT_EQ(dopo->Commento(), prima->Commento());
    EXPECT_EQ(dopo->Disposizione(), prima->Disposizione());
    EXPECT_EQ(w.Percorso(), p);
    EXPECT_TRUE(w.isWindowModified());

    // Threads typed one by one come back as runs and a repeated group.
    auto fili = G(1, {F(1, "A"), F(1, "A")});
    for (int i = 0; i < 4; ++i) {
        fili->AggiungiNuovoFilo(1, "B");
        fili->AggiungiNuovoFilo(1, "C");
    }
    fili->AggiungiNuovoFilo(5, "D");
    t().SetGruppo(fili);
    Aziona("Comprimi");
    EXPECT_EQ(t().NODUX(), "2A(1B1C)*4 5D");
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}

// Notes whose expansion does not compress back: said so, and no question asked.
TEST_F(DemoTest, ComprimiRifiutaCioCheNonTornerebbe) {
    const struct {
        GruppoPtr nota;
        const char* motivo;
    } casi[] = {
        {G(1, {F(2, "A"), F(1, "AB")}), "\"AB\""},
        {G(1, {F(3, "7")}), "il filo 1 "},
        {G(1, {F(1, "A"), G(32767, {F(32767, "B")})}), "1073676290 fili"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo);
        t().SetGruppo(c.nota);
        dialoghi.errori.clear();
        Aziona("Comprimi");
        ASSERT_EQ(dialoghi.errori.size(), 1);
        EXPECT_TRUE(dialoghi.errori[0].contains(c.motivo)) << dialoghi.errori[0].toStdString();
        EXPECT_EQ(t().Vista().GruppoNota(), c.nota);
    }
    EXPECT_TRUE(dialoghi.conferme.isEmpty());
}

} // namespace
