// One writer per file, with two windows in two processes on one note: the second is told the
// file is held and chooses; a change the other saves is noticed, and never overwritten unasked.

#include "altro_processo.h"
#include "blocco_file.h"

#include <QLockFile>

using namespace teliera;
using RispostaInUso = demo::Dialoghi::RispostaInUso;
using RispostaCambiato = demo::Dialoghi::RispostaCambiato;

namespace {

std::string Primo(const QString& p) {
    return test::NotaDelFile(p)->ToNODUX().substr(0, 2);
}

class BloccoFileTest : public test::DemoTest {
protected:
    void SetUp() override { w.show(); }

    // The other window, in a process of its own, on `p`.
    void Avvia(const QString& p) {
        test::AvviaFiglio(altra, "TELIERA_FIGLIO_BLOCCO", p);
        Attendi("aperto");
    }
    void Attendi(const char* parola) {
        ASSERT_TRUE(test::Attendi(altra, uscita, parola)) << uscita.toStdString();
    }
    void TearDown() override {
        altra.kill();
        altra.waitForFinished(10000);
    }

    QProcess altra;
    QByteArray uscita;
};

TEST_F(BloccoFileTest, DueFinestreSuUnFile) {
    const QString p = Copia("ordito.xml", "nota.xml");
    Avvia(p);

    // Held by the other: read-only, and its save asks for another name.
    dialoghi.inUso = RispostaInUso::SolaLettura;
    ASSERT_TRUE(w.Apri(p));
    EXPECT_EQ(dialoghi.avvisi, QStringList{"in uso: " + p});
    EXPECT_EQ(w.windowTitle(), "nota.xml (sola lettura)[*] - Teliera");
    test::ModificaPrimaRiga(w, "5A");
    EXPECT_FALSE(w.Salva());
    EXPECT_EQ(dialoghi.salvaProposto, p);
    EXPECT_EQ(Primo(p), "4A");

    // Opened anyway, edited here, saved there: the change on disk is told at once.
    dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
    dialoghi.inUso = RispostaInUso::ApriComunque;
    ASSERT_TRUE(w.Apri(p));
    test::ModificaPrimaRiga(w, "7C");
    dialoghi.avvisi.clear();
    dialoghi.cambiato = RispostaCambiato::Annulla;
    QFile segnale(p + ".salva");
    ASSERT_TRUE(segnale.open(QIODevice::WriteOnly));
    segnale.close();
    Attendi("salvato");
    EXPECT_EQ(Primo(p), "9B");
    QTRY_COMPARE(dialoghi.avvisi, QStringList{"cambiato: " + p});
    EXPECT_EQ(t().NODUX().left(2), "7C") << "kept as the user asked";

    // And again before the save: kept from it, then saved over it as asked.
    dialoghi.avvisi.clear();
    EXPECT_FALSE(w.Salva());
    EXPECT_EQ(dialoghi.avvisi, QStringList{"cambiato, salvando: " + p});
    EXPECT_EQ(Primo(p), "9B");
    dialoghi.cambiato = RispostaCambiato::SalvaComunque;
    EXPECT_TRUE(w.Salva());
    EXPECT_EQ(Primo(p), "7C");
    EXPECT_FALSE(w.isWindowModified());
}

TEST_F(BloccoFileTest, RicaricaPrendeLaNotaDelDisco) {
    const QString p = Copia("ordito.xml", "nota.xml");
    ASSERT_TRUE(w.Apri(p));
    EXPECT_TRUE(dialoghi.avvisi.isEmpty()) << "no one else holds it";
    test::ModificaPrimaRiga(w, "7C");
    // Another program writes the file: told of it, the user reads it again.
    dialoghi.cambiato = RispostaCambiato::Ricarica;
    const QByteArray altro = "<?xml version=\"1.0\"?><Nota><Filo><CodiceFilato>B</CodiceFilato>"
                             "<NumeroFili>3</NumeroFili></Filo></Nota>\n";
    // Edits not saved are given up only when the user says so.
    dialoghi.conferma = false;
    Scrivi("nota.xml", altro + " ");
    QTRY_VERIFY(!dialoghi.avvisi.isEmpty());
    QTRY_COMPARE(dialoghi.conferme.size(), 1);
    EXPECT_EQ(t().NODUX().left(2), "7C");
    EXPECT_TRUE(w.isWindowModified());
    dialoghi.avvisi.clear();
    dialoghi.conferma = true;
    Scrivi("nota.xml", altro);
    QTRY_VERIFY(!dialoghi.avvisi.isEmpty());
    QTRY_COMPARE(dialoghi.conferme.size(), 2);
    EXPECT_EQ(t().NODUX(), "3B");
    EXPECT_FALSE(w.isWindowModified());
    // A touch that leaves the bytes as they were is no change.
    dialoghi.avvisi.clear();
    Scrivi("nota.xml", altro);
    QTest::qWait(200);
    EXPECT_TRUE(w.Salva());
    EXPECT_TRUE(dialoghi.avvisi.isEmpty());
}

TEST_F(BloccoFileTest, UnFileCheNonSiApreLasciaIlBloccoDellaNotaAperta) {
    const QString p = Copia("ordito.xml", "nota.xml");
    ASSERT_TRUE(w.Apri(p));
    const QString rotto = Scrivi("rotto.xml", "<Nota><Filo>");
    EXPECT_FALSE(w.Apri(rotto));
    const auto tenuto = [](const QString& f) {
        QLockFile prova(demo::BloccoFile::PercorsoBlocco(f, true));
        prova.setStaleLockTime(0);
        return !prova.tryLock(0);
    };
    EXPECT_TRUE(tenuto(p));
    EXPECT_FALSE(tenuto(rotto));
    // A new note lets the file go.
    Aziona("Nuovo");
    EXPECT_FALSE(tenuto(p));
}

} // namespace

namespace test {

// The other window of the two-window test: opens the note, and on the parent's signal edits and
// saves it; then waits to be ended.
int AltraFinestra(const QString& nota) {
    FinestraFiglia figlia;
    demo::FinestraDemo& w = figlia.w;
    if (!w.Apri(nota))
        return 1;
    Annuncia("aperto");
    if (!QTest::qWaitFor([&] { return QFile::exists(nota + ".salva"); }, 30000))
        return 1;
    ModificaPrimaRiga(w, "9B");
    if (!w.Salva())
        return 1;
    Annuncia("salvato");
    QTest::qWait(60000);
    return 0;
}

} // namespace test
