// Autosave and recovery: the copy of an unsaved note follows the edits, goes with a clean save,
// and comes back after the window was killed, as the user left it.

#include "altro_processo.h"

#include <teliera/lettura_nodux.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <cstdio>
#include <memory>

using namespace teliera;
using Azione = demo::SceltaRecupero::Azione;

namespace {

class RecuperoTest : public test::DemoTest {
protected:
    void SetUp() override { w.show(); }
    // The tests of one run share the state folder: each takes its copies away (the locks go
    // with their windows).
    void TearDown() override {
        for (const QString& f : QDir(Cartella()).entryList({"*.xml", "*.json"}, QDir::Files))
            QFile::remove(QDir(Cartella()).filePath(f));
    }

    static QString Cartella() { return demo::Recupero::CartellaPredefinita(); }
    static QStringList Copie() { return QDir(Cartella()).entryList({"*.xml"}, QDir::Files); }
    // A copy as a window that is gone leaves it: no lock held.
    static void Orfana(const char* id, const QString& originale, const char* ora,
                       const QByteArray& xml) {
        QDir().mkpath(Cartella());
        QFile n(QDir(Cartella()).filePath(QString::fromUtf8(id) + ".xml"));
        ASSERT_TRUE(n.open(QIODevice::WriteOnly));
        n.write(xml);
        QFile d(QDir(Cartella()).filePath(QString::fromUtf8(id) + ".json"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(QJsonDocument(QJsonObject{{"originale", originale}, {"ora", ora}}).toJson());
    }
};

TEST_F(RecuperoTest, LaCopiaSegueLeModificheEVaConIlSalvataggio) {
    const QString p = Copia("ordito.xml", "nota.xml");
    ASSERT_TRUE(w.Apri(p));
    EXPECT_TRUE(Copie().isEmpty());
    test::ModificaPrimaRiga(w, "7C");
    // Written on the undo step, once the event loop has run.
    QTRY_COMPARE(Copie().size(), 1);
    const QString copia = QDir(Cartella()).filePath(Copie().front());
    EXPECT_EQ(test::NotaDelFile(copia)->ToXML(), t().Vista().GruppoNota()->ToXML());

    // The window that runs holds its copy: another one does not see it as left behind.
    demo::Recupero altro(
        Cartella(), {[] { return false; }, [] { return QByteArray(); }, [] { return QString(); }});
    EXPECT_TRUE(altro.Orfani().empty());

    // A change that is no undo step is copied within the wait.
    t().SetCommento(QStringLiteral("nuovo commento"));
    emit t().Update();
    QTest::qWait(demo::Recupero::Attesa + 300);
    EXPECT_EQ(test::NotaDelFile(copia)->Commento(), "nuovo commento");

    ASSERT_TRUE(w.SalvaSu(p));
    EXPECT_TRUE(Copie().isEmpty());
}

// Each undo step copies a small note at once; past the threshold (the note's file, then the last
// copy) only the wait does, so that no edit of a big note pauses the window for its copy.
TEST_F(RecuperoTest, UnaNotaGrandeSiCopiaSoloDopoLAttesa) {
    const struct {
        qint64 byte;
        bool subito;
    } casi[] = {{demo::Recupero::SogliaPasso - 4096, true},
                {demo::Recupero::SogliaPasso + 4096, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.byte);
        // Rows of one entry each make the note big; the comment brings it to the byte.
        const QByteArray filo = "<Filo><CodiceFilato>A</CodiceFilato></Filo>";
        QByteArray xml = "<Nota>" + filo.repeated(int(c.byte / filo.size()) - 1) + "<Commento>";
        const QByteArray fine = "</Commento></Nota>\n";
        xml += QByteArray(c.byte - xml.size() - fine.size(), 'x') + fine;
        const QString p = Scrivi(QString::number(c.byte) + ".xml", xml);
        ASSERT_TRUE(w.Apri(p));
        for (const char* voce : {"7C", "5D"}) {
            SCOPED_TRACE(voce);
            test::ModificaPrimaRiga(w, voce);
            // The step's own copy, queued after it, has run.
            QTest::qWait(100);
            const QStringList copie = Copie();
            const bool copiata =
                copie.size() == 1 &&
                test::NotaDelFile(QDir(Cartella()).filePath(copie.front()))->ToXML() ==
                    t().Vista().GruppoNota()->ToXML();
            EXPECT_EQ(copiata, c.subito);
            QTRY_COMPARE_WITH_TIMEOUT(Copie().size(), 1, demo::Recupero::Attesa + 2000);
            QTRY_COMPARE_WITH_TIMEOUT(
                test::NotaDelFile(QDir(Cartella()).filePath(Copie().front()))->ToXML(),
                t().Vista().GruppoNota()->ToXML(), demo::Recupero::Attesa + 2000);
        }
        // Given up, the edits take their copy with them.
        dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
        Aziona("Nuovo");
        EXPECT_TRUE(Copie().isEmpty());
    }
}

// The lock that keeps a live window's copy from being offered as an orphan is taken with the
// first copy: a window that never edits writes nothing to the folder, and one whose copy is
// standing is never offered to another window, while it runs.
TEST_F(RecuperoTest, IlBloccoArrivaConLaPrimaCopia) {
    const QString cartella = dir.filePath("copie");
    bool modificata = false;
    auto viva = std::make_unique<demo::Recupero>(
        cartella,
        demo::Recupero::Nota{[&] { return modificata; }, [] { return QByteArray("<Nota/>"); },
                             [&] { return dir.filePath("tela.xml"); }});
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(viva->Scrivi()); // nothing to copy
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList());

    modificata = true;
    ASSERT_TRUE(viva->Scrivi());
    EXPECT_EQ(QDir(cartella).entryList({"*.lock"}, QDir::Files).size(), 1);
    const demo::Recupero altra(cartella, {});
    EXPECT_TRUE(altra.Orfani().empty());
    // Saved, then edited again: the copy comes back under the lock still held.
    modificata = false;
    viva->Cambiata();
    modificata = true;
    ASSERT_TRUE(viva->Scrivi());
    EXPECT_TRUE(altra.Orfani().empty());
    viva.reset();
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList());
}

TEST_F(RecuperoTest, PiuCopieSiElencanoESiEliminano) {
    const QByteArray xml = LeggiNODUX("2A 3B")->ToXML().c_str();
    Orfana("vecchia", QString(), "2026-12-01T10:00:00.000Z", xml);
    Orfana("nuova", dir.filePath("tela.xml"), "2026-12-02T10:00:00.000Z", xml);
    dialoghi.recuperi = {{0, Azione::Elimina}};
    EXPECT_FALSE(w.OffriRecuperi());
    ASSERT_EQ(dialoghi.offerti.size(), 2u);
    ASSERT_EQ(dialoghi.offerti[0].size(), 2u);
    EXPECT_EQ(dialoghi.offerti[0][0].Originale, dir.filePath("tela.xml"));
    EXPECT_EQ(dialoghi.offerti[0][1].Originale, QString());
    ASSERT_EQ(dialoghi.offerti[1].size(), 1u);
    EXPECT_EQ(dialoghi.offerti[1][0].Originale, QString());
    // Left for later: it stays.
    EXPECT_EQ(Copie(), QStringList{"vecchia.xml"});
    EXPECT_FALSE(w.isWindowModified());
}

TEST_F(RecuperoTest, UccisoSiRiprende) {
    const QString p = Copia("ordito.xml", "nota.xml");
    QProcess figlio;
    test::AvviaFiglio(figlio, "TELIERA_FIGLIO_NOTA", p);
    QByteArray uscita;
    ASSERT_TRUE(test::Attendi(figlio, uscita, "pronto")) << uscita.toStdString();
    figlio.kill(); // SIGKILL: nothing of the child's own runs any more
    ASSERT_TRUE(figlio.waitForFinished(10000));

    QFile atteso(p + ".atteso");
    ASSERT_TRUE(atteso.open(QIODevice::ReadOnly));
    dialoghi.recuperi = {{0, Azione::Ripristina}};
    ASSERT_TRUE(w.OffriRecuperi());
    ASSERT_EQ(dialoghi.offerti.size(), 1u);
    ASSERT_EQ(dialoghi.offerti[0].size(), 1u);
    EXPECT_EQ(dialoghi.offerti[0][0].Originale, p);
    EXPECT_EQ(t().XML().toUtf8() + '\n', atteso.readAll());
    EXPECT_EQ(w.Percorso(), p);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(w.windowTitle(), "nota.xml[*] - Teliera");
    // The user's file is as it was until the user saves.
    QFile originale(p), esempio(test::Esempio("ordito.xml"));
    ASSERT_TRUE(originale.open(QIODevice::ReadOnly) && esempio.open(QIODevice::ReadOnly));
    EXPECT_EQ(originale.readAll(), esempio.readAll());
    // The restored note is this window's copy now; the child's is gone.
    EXPECT_EQ(Copie().size(), 1);
    EXPECT_TRUE(demo::Recupero(Cartella(), {}).Orfani().empty());
}

} // namespace

namespace test {

// The child of the kill test: opens the note, edits it as the user does, tells the parent where
// the note stands once its copy is written, and waits to be killed.
int FiglioDaUccidere(const QString& nota) {
    FinestraFiglia figlia;
    demo::FinestraDemo& w = figlia.w;
    const auto copie = [] {
        return QDir(demo::Recupero::CartellaPredefinita()).entryList({"*.xml"}, QDir::Files);
    };
    if (!w.Apri(nota))
        return 1;
    const qsizetype prima = copie().size();
    ModificaPrimaRiga(w, "7C");
    if (!QTest::qWaitFor([&] { return copie().size() == prima + 1; }, 10000))
        return 1;
    QFile atteso(nota + ".atteso");
    if (!atteso.open(QIODevice::WriteOnly))
        return 1;
    atteso.write(w.Controllo().XML().toUtf8() + '\n');
    atteso.close();
    Annuncia("pronto");
    QTest::qWait(60000);
    return 0;
}

} // namespace test
