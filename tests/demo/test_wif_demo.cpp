// Import WIF (the warp or the weft of a weaving program's file as the new note, its colours
// offered to the letters) and Export WIF (the note's expansion with the letters' colours).

#include "demo_helpers.h"
#include "dialogo_impostazioni.h"
#include "nota_helpers.h"

#include <teliera/wif.h>

#include <QFileInfo>
#include <QStatusBar>

using namespace teliera;
using test::DemoTest;
using test::F;
using test::G;

namespace {

using Risposta = demo::Dialoghi::Risposta;

// Red, blue and an off-white, the last a colour no letter has yet, not even by the standard
// colours (pure white would come back as U).
const QByteArray Tessuto = "[WIF]\r\nVersion=1.1\r\n"
                           "[COLOR PALETTE]\r\nEntries=3\r\nRange=0,255\r\n"
                           "[COLOR TABLE]\r\n1=255,0,0\r\n2=0,0,255\r\n3=250,250,250\r\n"
                           "[WARP]\r\nThreads=6\r\nColor=1\r\n"
                           "[WARP COLORS]\r\n3=2\r\n4=2\r\n"
                           "[WEFT]\r\nThreads=3\r\nColor=3\r\n"
                           "[WEFT COLORS]\r\n2=1\r\n";

class WifTest : public DemoTest {
protected:
    /// The settings the dialog is offered now.
    demo::Impostazioni Offerte() {
        dialoghi.scelte.reset();
        Aziona("Impostazioni");
        return dialoghi.offerte;
    }
    std::string Leggi(const QString& p) {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
};

// Warp and weft of the same file; the colours of the letters are offered, and once kept, a
// colour already known takes its letter again.
TEST_F(WifTest, ImportaOrditoETrama) {
    const QString p = Scrivi("tessuto.wif", Tessuto);
    dialoghi.daAprire = {p};
    dialoghi.conferma = false;
    Aziona("ImportaWifOrdito");
    EXPECT_TRUE(dialoghi.filtri.last().contains("*.wif"));
    EXPECT_EQ(t().Vista().GruppoNota()->Sviluppo(), "AABBAA");
    EXPECT_TRUE(w.Percorso().isEmpty());
    EXPECT_EQ(w.windowTitle(), "Senza titolo[*] - Teliera");
    EXPECT_TRUE(w.isWindowModified());
    ASSERT_EQ(dialoghi.conferme.size(), 1);
    EXPECT_EQ(dialoghi.conferme[0],
              "Tenere i colori di tessuto.wif per le lettere A (255, 0, 0), B (0, 0, 255)?");
    EXPECT_TRUE(Offerte().Colori.empty()) << "declined: nothing kept";

    // Kept this time, for a weft whose off-white is new: the red of A stays A.
    dialoghi.risposta = Risposta::Scarta;
    dialoghi.conferma = true;
    dialoghi.scelte = demo::Impostazioni{{"A", "Q"}, {{"A", {255, 0, 0}}}, {}};
    Aziona("Impostazioni");
    dialoghi.daAprire = {p};
    Aziona("ImportaWifTrama");
    EXPECT_EQ(t().Vista().GruppoNota()->Sviluppo(), "BAB");
    ASSERT_EQ(dialoghi.conferme.size(), 2);
    EXPECT_EQ(dialoghi.conferme[1],
              "Tenere i colori di tessuto.wif per le lettere B (250, 250, 250)?");
    const demo::Impostazioni dopo = Offerte();
    EXPECT_EQ(dopo.Colori, (MappaColori{{"A", {255, 0, 0}}, {"B", {250, 250, 250}}}));
    EXPECT_EQ(dopo.Lettere, (QStringList{"A", "Q", "B"})) << "B can be typed now";
    EXPECT_EQ(t().Vista().Lettere(), dopo.Lettere);

    // Every colour known: no question.
    dialoghi.daAprire = {p};
    Aziona("ImportaWifTrama");
    EXPECT_EQ(dialoghi.conferme.size(), 2);
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}

// A file that does not read: the message names the file and the place; the note stays.
TEST_F(WifTest, ErroriDiImportazione) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString nodux = t().NODUX();
    const struct {
        const char* file;
        QByteArray testo; // null: no such file
        const char* azione;
        const char* motivo;
    } casi[] = {
        {"manca.wif", QByteArray(), "ImportaWifOrdito", "No such file"},
        {"oltre.wif", "[WARP]\nThreads=2\nColor=1\n[COLOR TABLE]\n1=0,0,0\n[WARP COLORS]\n3=1\n",
         "ImportaWifOrdito", "WARP COLORS"},
        {"senza_trama.wif", "[WARP]\nThreads=1\nColor=1\n[COLOR TABLE]\n1=0,0,0\n",
         "ImportaWifTrama", "WEFT"},
        {"parola.wif", "[COLOR TABLE]\n1=0,0,0\n[WARP]\nThreads=due\n", "ImportaWifOrdito",
         "riga 4"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        const QString p = c.testo.isNull() ? dir.filePath(c.file) : Scrivi(c.file, c.testo);
        dialoghi.errori.clear();
        dialoghi.daAprire = {p};
        Aziona(c.azione);
        ASSERT_EQ(dialoghi.errori.size(), 1);
        EXPECT_TRUE(dialoghi.errori[0].contains(p)) << dialoghi.errori[0].toStdString();
        EXPECT_TRUE(dialoghi.errori[0].contains(c.motivo)) << dialoghi.errori[0].toStdString();
        EXPECT_EQ(t().NODUX(), nodux);
        EXPECT_EQ(w.Percorso(), test::Esempio("ordito.xml"));
        EXPECT_FALSE(w.isWindowModified());
    }
    EXPECT_TRUE(dialoghi.conferme.isEmpty());
}

// The import replaces the note, so unsaved edits are asked about first.
TEST_F(WifTest, ImportaChiedePrimaDiPerdereLeModifiche) {
    t().SetGruppo(G(1, {F(5, "C")}));
    dialoghi.daAprire = {Scrivi("tessuto.wif", Tessuto)};
    dialoghi.risposta = Risposta::Annulla;
    Aziona("ImportaWifOrdito");
    EXPECT_EQ(t().NODUX(), "5C");
    EXPECT_EQ(dialoghi.domande.size(), 1);
    EXPECT_EQ(dialoghi.daAprire.size(), 1u) << "no file was asked for";
}

// The exported file reads back to the note's expansion, with the letters' own colours and the
// standard colour for the others; it is proposed beside the note, under the note's name.
TEST_F(WifTest, EsportaOrditoETrama) {
    const QString nota = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(nota));
    dialoghi.scelte = demo::Impostazioni{demo::LetterePredefinite(), {{"B", {1, 2, 3}}}, {}};
    Aziona("Impostazioni");
    const std::string sviluppo = t().Vista().GruppoNota()->Sviluppo();

    for (const auto lato : {OrditoTramaEnum::Ordito, OrditoTramaEnum::trama}) {
        const bool ordito = lato == OrditoTramaEnum::Ordito;
        SCOPED_TRACE(ordito ? "ordito" : "trama");
        const QString p = dir.filePath(ordito ? "o.wif" : "t.wif");
        dialoghi.daSalvare = {p};
        Aziona(ordito ? "EsportaWifOrdito" : "EsportaWifTrama");
        EXPECT_EQ(dialoghi.salvaProposto, dir.filePath("ordito.wif"));
        EXPECT_TRUE(dialoghi.filtri.last().contains("*.wif"));
        const std::string wif = Leggi(p);
        EXPECT_NE(wif.find(ordito ? "[WARP]" : "[WEFT]"), std::string::npos);
        // Read back with each letter's colour, every thread gets its letter again.
        MappaColori colori{{"B", {1, 2, 3}}};
        for (const char* l : {"A", "C", "D", "E"})
            colori[l] = ColoreStandard(l);
        EXPECT_EQ(LeggiWIF(wif, lato, colori).nota->Sviluppo(), sviluppo);
    }
    EXPECT_FALSE(w.isWindowModified()) << "an export is no save of the note";
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();

    // A folder that is not there: said so, by name.
    dialoghi.daSalvare = {dir.filePath("manca/o.wif")};
    Aziona("EsportaWifOrdito");
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains(dir.filePath("manca/o.wif")));
}

} // namespace

// Esporta WIF keeps the groups for Importa WIF, and the status bar says which way the note came
// back: from the file's own [TELIERA] section, or compressed again from the colour order.
TEST_F(WifTest, ImportaDiceDaDoveVengonoIGruppi) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString nodux = t().NODUX();
    const QString p = dir.filePath("nota.wif");
    dialoghi.daSalvare = {p};
    Aziona("EsportaWifOrdito");
    dialoghi.daAprire = {p};
    dialoghi.conferma = false;
    dialoghi.risposta = Risposta::Scarta;
    Aziona("ImportaWifOrdito");
    EXPECT_EQ(t().NODUX(), nodux);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "nota.wif: nota ripresa con i suoi gruppi dalla sezione [TELIERA]");

    // Another program changed the colour of thread 3: the section no longer fits.
    std::string testo = Leggi(p);
    testo.replace(testo.find("[WARP COLORS]\r\n"), 15, "[WARP COLORS]\r\n3=2\r\n");
    dialoghi.daAprire = {Scrivi("altro.wif", QByteArray::fromStdString(testo))};
    Aziona("ImportaWifOrdito");
    EXPECT_NE(t().NODUX(), nodux);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "altro.wif: sezione [TELIERA] non usata (la nota della sezione non segue l'ordine "
              "dei colori al filo 3), ordine dei colori compresso con Comprimi");

    dialoghi.daAprire = {Scrivi("tessuto.wif", Tessuto)};
    Aziona("ImportaWifOrdito");
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "tessuto.wif: ordine dei colori compresso con Comprimi");
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}

// A ';' colour cannot go into the [TELIERA] section: the file is written without it, and the
// status bar says that the groups will not come back from it; a note that fits says nothing.
TEST_F(WifTest, EsportaDiceLaSezioneLasciataFuori) {
    const QString p = dir.filePath("nota.wif");
    t().SetGruppo(G(1, {F(2, ";"), G(2, {F(1, "A")})}));
    dialoghi.daSalvare = {p};
    Aziona("EsportaWifOrdito");
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "nota.wif: sezione [TELIERA] non scritta (la NODUX della nota contiene ';', che un "
              "file WIF legge come inizio di un commento), il file tiene solo l'ordine dei colori");
    const std::string wif = Leggi(p);
    EXPECT_EQ(wif.find("TELIERA"), std::string::npos);
    EXPECT_NE(wif.find("[WARP]\r\nThreads=4\r\n"), std::string::npos) << wif;

    w.statusBar()->clearMessage();
    t().SetGruppo(G(1, {F(2, "B"), G(2, {F(1, "A")})}));
    dialoghi.daSalvare = {p};
    Aziona("EsportaWifOrdito");
    EXPECT_NE(Leggi(p).find("[TELIERA]"), std::string::npos);
    EXPECT_EQ(w.statusBar()->currentMessage(), QString());
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}
