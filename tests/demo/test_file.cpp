// The note's file: open, save, read back, the errors that name the file, the warning before
// edits are lost, the title and the recent files.

#include "demo_helpers.h"
#include "file_recenti.h"
#include "nota_helpers.h"

#include <QDir>
#include <QMenu>

using namespace teliera;
using test::DemoTest;

namespace {

using Risposta = demo::Dialoghi::Risposta;

// Open each example through the menu, save it elsewhere, read the file back with the model.
TEST_F(DemoTest, ApreSalvaERilegge) {
    for (const char* nome : {"ordito.xml", "trama.xml"}) {
        SCOPED_TRACE(nome);
        const GruppoPtr atteso = test::NotaDelFile(test::Esempio(nome));
        dialoghi.daAprire = {test::Esempio(nome)};
        Aziona("Apri");
        EXPECT_EQ(w.Percorso(), test::Esempio(nome));
        EXPECT_EQ(t().NODUX().toStdString(), atteso->ToNODUX());
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_EQ(w.windowTitle(), QString(nome) + "[*] - Teliera");

        const QString copia = dir.filePath(QString("copia-") + nome);
        dialoghi.daSalvare = {copia};
        Aziona("SalvaConNome");
        const GruppoPtr riletto = test::NotaDelFile(copia);
        EXPECT_EQ(riletto->ToNODUX(), atteso->ToNODUX());
        EXPECT_EQ(riletto->Commento(), atteso->Commento());
        EXPECT_EQ(riletto->Disposizione(), atteso->Disposizione());
        EXPECT_EQ(w.Percorso(), copia);
        EXPECT_EQ(w.windowTitle(), "copia-" + QString(nome) + "[*] - Teliera");
    }
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}

// An Update after the last save marks the note modified; loading and saving do not.
TEST_F(DemoTest, UpdateDopoIlSalvataggioModificaLaNota) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    EXPECT_FALSE(w.isWindowModified());

    t().SetGruppo(test::G(1, {test::F(3, "B")})); // an edit made through the control
    EXPECT_TRUE(w.isWindowModified());
    Aziona("Salva");
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(test::NotaDelFile(p)->ToNODUX(), "3B");
    EXPECT_TRUE(dialoghi.domande.isEmpty()) << "a note with a file is saved without asking";
}

TEST_F(DemoTest, SalvaSenzaFileChiedeIlNome) {
    t().SetGruppo(test::G(1, {test::F(2, "A")}));
    Aziona("Salva"); // the save dialog is cancelled
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(w.Percorso().isEmpty());

    const QString p = dir.filePath("nuova.xml");
    dialoghi.daSalvare = {p};
    Aziona("Salva");
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(test::NotaDelFile(p)->ToNODUX(), "2A");
}

// A file that does not read: a message that names the file and says what, and the note on
// screen, its file and its title as they were.
TEST_F(DemoTest, ErroriNominanoIlFileELascianoLaNota) {
    const QString buono = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(buono));
    const QString nodux = t().NODUX();
    const qint32 id = t().ID();

    struct Caso {
        const char* file;
        QByteArray testo; // null: the file is not made
        const char* motivo;
    };
    const Caso casi[] = {
        {"manca.xml", QByteArray(), "No such file"},
        {"rotto.xml", "<Nota><Filo>", "riga 1"},
        {"conteggio.xml", "<Nota><Filo><NumeroFili>tre</NumeroFili></Filo></Nota>", "\"tre\""},
        {"latino.xml", "<Nota><Commento>caff\xe8</Commento></Nota>", "UTF-8"},
        {"cartella.xml", QByteArray(), "directory"}, // a folder, made below
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("cartella.xml"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        const QString p = c.testo.isNull() ? dir.filePath(c.file) : Scrivi(c.file, c.testo);
        dialoghi.errori.clear();
        EXPECT_FALSE(w.Apri(p));
        ASSERT_EQ(dialoghi.errori.size(), 1);
        EXPECT_TRUE(dialoghi.errori[0].contains(p)) << dialoghi.errori[0].toStdString();
        EXPECT_TRUE(dialoghi.errori[0].contains(c.motivo)) << dialoghi.errori[0].toStdString();
        EXPECT_EQ(t().NODUX(), nodux);
        EXPECT_EQ(t().ID(), id);
        EXPECT_EQ(w.Percorso(), buono);
        EXPECT_EQ(w.windowTitle(), "ordito.xml[*] - Teliera");
        EXPECT_FALSE(w.isWindowModified());
    }
}

TEST_F(DemoTest, SalvataggioNonRiuscitoLoDiceENonToccaIlFile) {
    t().SetGruppo(test::G(1, {test::F(2, "A")}));
    const QString p = dir.filePath("manca/nota.xml");
    EXPECT_FALSE(w.SalvaSu(p));
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains(p));
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(w.Percorso().isEmpty());
}

// A note nested deeper than the reader takes would be written and never open again.
TEST_F(DemoTest, NotaCheNonSiRiaprirebbeNonSiSalva) {
    GruppoPtr nota = test::G(1, {test::F(1, "A")});
    for (int i = 0; i < Gruppo::LimiteAnnidamento + 1; ++i)
        nota = test::G(2, {nota});
    t().SetGruppo(test::G(1, {nota}));
    const QString p = Scrivi("profonda.xml", "<Nota/>");
    EXPECT_FALSE(w.SalvaSu(p));
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains(p));
    EXPECT_TRUE(dialoghi.errori[0].contains("1000")) << dialoghi.errori[0].toStdString();
    EXPECT_EQ(test::NotaDelFile(p)->Dimensione(), 0u) << "the old file stays";
    EXPECT_TRUE(w.isWindowModified());
}

// Before New, Open or Quit drop edits, the user is asked; each answer does what it says.
TEST_F(DemoTest, AvvisoPrimaDiPerdereLeModifiche) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    const auto modifica = [&] {
        ASSERT_TRUE(w.Apri(p));
        t().SetGruppo(test::G(1, {test::F(5, "C")}));
        ASSERT_TRUE(w.isWindowModified());
        dialoghi.domande.clear();
    };

    modifica();
    dialoghi.risposta = Risposta::Annulla;
    Aziona("Nuovo");
    EXPECT_EQ(t().NODUX(), "5C");
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_FALSE(w.close()) << "the window stays open with its edits";
    dialoghi.daAprire = {test::Esempio("trama.xml")};
    Aziona("Apri");
    EXPECT_EQ(t().NODUX(), "5C");
    EXPECT_EQ(dialoghi.domande, QStringList({"ordito.xml", "ordito.xml", "ordito.xml"}));

    dialoghi.risposta = Risposta::Scarta;
    Aziona("Nuovo");
    EXPECT_EQ(t().NODUX(), "");
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(w.Percorso().isEmpty());
    EXPECT_EQ(w.windowTitle(), "Senza titolo[*] - Teliera");
    EXPECT_NE(test::NotaDelFile(p)->ToNODUX(), "5C");

    modifica();
    dialoghi.risposta = Risposta::Salva;
    Aziona("Nuovo");
    EXPECT_EQ(test::NotaDelFile(p)->ToNODUX(), "5C");
    EXPECT_EQ(t().NODUX(), "");

    // Nothing to lose: no question.
    dialoghi.domande.clear();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialoghi.domande.isEmpty());
}

TEST_F(DemoTest, FileRecenti) {
    QMenu* menu = w.findChild<QMenu*>("FileRecenti");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isEnabled());

    QStringList aperti;
    for (int i = 0; i < demo::FileRecenti::Massimo + 2; ++i) {
        aperti.prepend(Copia("ordito.xml", QString("n%1.xml").arg(i)));
        ASSERT_TRUE(w.Apri(aperti.front()));
    }
    ASSERT_TRUE(w.Apri(aperti[3])); // again: it moves to the top, once
    aperti.move(3, 0);
    const auto voci = [&] {
        QStringList out;
        for (QAction* a : menu->actions())
            out << a->data().toString();
        return out;
    };
    EXPECT_EQ(voci(), aperti.mid(0, demo::FileRecenti::Massimo));

    // A second window on the same settings offers the same files; its entries open them.
    demo::FinestraDemo altra(impostazioni, dialoghi);
    QMenu* suo = altra.findChild<QMenu*>("FileRecenti");
    ASSERT_EQ(suo->actions().size(), demo::FileRecenti::Massimo);
    suo->actions()[2]->trigger();
    EXPECT_EQ(altra.Percorso(), aperti[2]);

    // A file that went away: said so, and off the list.
    QFile::remove(aperti[1]);
    menu->actions()[1]->trigger();
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains(aperti[1]));
    EXPECT_FALSE(voci().contains(aperti[1]));
    EXPECT_EQ(w.Percorso(), aperti[0]);
}

// Opening the note opened last changes no setting, so the settings file is not written again:
// a mark left in it by hand stays. Another note is recorded as before.
TEST_F(DemoTest, RiaprireLUltimaNotaNonRiscriveLeImpostazioni) {
    const QString p = Copia("ordito.xml", "ordito.xml");
    ASSERT_TRUE(w.Apri(p));
    impostazioni.sync();
    {
        QFile f(impostazioni.fileName());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("; segno\n");
    }
    const auto segnato = [&] {
        impostazioni.sync();
        QFile f(impostazioni.fileName());
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("; segno");
    };
    ASSERT_TRUE(w.Apri(p));
    EXPECT_TRUE(segnato());
    {
        demo::FinestraDemo altra(impostazioni, dialoghi);
        ASSERT_TRUE(altra.Apri(p));
    }
    EXPECT_TRUE(segnato());

    const QString q = Copia("trama.xml", "trama.xml");
    ASSERT_TRUE(w.Apri(q));
    EXPECT_FALSE(segnato());
    EXPECT_EQ(demo::FileRecenti(impostazioni).Elenco(),
              (QStringList{QFileInfo(q).absoluteFilePath(), QFileInfo(p).absoluteFilePath()}));
}

// A note that the XML would give back as another: a count below 1, which a NODUX typed in the
// side panel holds, reads back as 1 thread.
TEST_F(DemoTest, NotaCheSiRiaprirebbeDiversaNonSiSalva) {
    t().SetGruppo(test::G(1, {test::F(2, "A"), test::F(-32768, "B")}));
    const QString p = Scrivi("diversa.xml", "<Nota/>");
    EXPECT_FALSE(w.SalvaSu(p));
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].contains("la voce 2 (-32768 di \"B\")"))
        << dialoghi.errori[0].toStdString();
    EXPECT_EQ(test::NotaDelFile(p)->Dimensione(), 0u) << "the old file stays";
    EXPECT_TRUE(w.isWindowModified());
}

TEST_F(DemoTest, NotaDiSoloCommentoSiSalvaConIlCommento) {
    t().SetGruppo(Gruppo::Nuovo());
    t().SetCommento(QStringLiteral("solo un commento"));
    const QString p = dir.filePath("commento.xml");
    ASSERT_TRUE(w.SalvaSu(p));
    ASSERT_TRUE(w.Apri(p));
    EXPECT_EQ(t().Commento(), "solo un commento");
}

} // namespace
