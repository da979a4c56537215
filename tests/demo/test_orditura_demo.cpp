// Strumenti → Piano di orditura: the plan of the note on the control, following it, copied,
// printed and exported, its inputs kept for the next window.

#include "demo_helpers.h"
#include "dialogo_orditura.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace teliera;
using test::DemoTest;

namespace {

class OrdituraDemo : public DemoTest {
protected:
    template <typename T> T* Campo(QObject& dove, const char* nome) {
        T* c = dove.findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    demo::DialogoOrditura* Apri() {
        Aziona("PianoOrditura");
        return w.findChild<demo::DialogoOrditura*>();
    }

    void Scrivi(demo::DialogoOrditura& d, const char* campo, const char* testo) {
        QLineEdit* c = Campo<QLineEdit>(d, campo);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, QString::fromUtf8(testo));
    }

    static std::string TestoPdf(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().toStdString();
    }
};

TEST_F(OrdituraDemo, ThePlanFollowsTheNoteAndItsInputsStay) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    demo::DialogoOrditura* d = Apri();
    ASSERT_NE(d, nullptr);
    Scrivi(*d, "Cantra", "600");
    Scrivi(*d, "Fili", "3400");
    Scrivi(*d, "Riduzione", "20");
    auto* tabella = Campo<QTableWidget>(*d, "TabellaOrditura");
    // Five sections of 17 repeats and one of 510 ends, the later full ones on the first's creel.
    ASSERT_EQ(tabella->rowCount(), 6);
    EXPECT_EQ(tabella->item(5, 3)->text(), "510");
    EXPECT_EQ(tabella->item(1, 5)->text(), "come 1");
    EXPECT_EQ(tabella->item(0, 5)->text(), "A 272, B 102, C 102, D 34, E 68");
    EXPECT_EQ(tabella->item(0, 6)->text(), "(4A(2B2C)*3 (1D2A1E2A1E)*2 4A)*17");
    Campo<QPushButton>(*d, "CopiaOrditura")->click();
    const QString csv = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(csv.startsWith("sezione,primo,ultimo,fili,larghezza_cm,colore,rocche\n"
                               "1,1,578,578,28.9,A,272\n"))
        << csv.toStdString();
    EXPECT_TRUE(csv.endsWith("6,2891,3400,510,25.5,E,60\n")) << csv.toStdString();

    // Both a width and ends per cm: said, no table.
    Scrivi(*d, "Altezza", "170");
    EXPECT_EQ(tabella->rowCount(), 0);
    EXPECT_TRUE(Campo<QLabel>(*d, "ErroreOrditura")->text().contains("altezza"));
    Scrivi(*d, "Altezza", "");

    // Beams: the box and the count of them.
    Campo<QCheckBox>(*d, "Diretta")->setChecked(true);
    Scrivi(*d, "Subbi", "7");
    ASSERT_EQ(tabella->rowCount(), 7);
    EXPECT_EQ(tabella->item(0, 3)->text(), "486");
    Campo<QCheckBox>(*d, "Diretta")->setChecked(false);

    // The note changes: the plan follows. 200 repeats of 3 would fill the creel, but 6
    // sections of 189 repeats are nearer alike: 567 ends, the last 565.
    t().SetXML(
        "<Nota><Filo><CodiceFilato>B</CodiceFilato><NumeroFili>3</NumeroFili></Filo></Nota>");
    ASSERT_EQ(tabella->rowCount(), 6);
    EXPECT_EQ(tabella->item(0, 5)->text(), "B 567");
    EXPECT_EQ(tabella->item(5, 3)->text(), "565");

    // A new window over the same settings has the inputs.
    test::DialoghiProva altri;
    demo::FinestraDemo nuova(impostazioni, altri);
    nuova.findChild<QAction*>("PianoOrditura")->trigger();
    auto* riaperto = nuova.findChild<demo::DialogoOrditura*>();
    ASSERT_NE(riaperto, nullptr);
    for (const auto& [campo, testo] : {std::pair{"Cantra", "600"},
                                       {"Fili", "3400"},
                                       {"Riduzione", "20"},
                                       {"Subbi", "7"},
                                       {"Altezza", ""}})
        EXPECT_EQ(Campo<QLineEdit>(*riaperto, campo)->text(), testo) << campo;
    EXPECT_FALSE(Campo<QCheckBox>(*riaperto, "Diretta")->isChecked());
}

TEST_F(OrdituraDemo, PrintAndPdfGiveTheFloorSheet) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    demo::DialogoOrditura* d = Apri();
    ASSERT_NE(d, nullptr);
    Scrivi(*d, "Cantra", "10");
    Scrivi(*d, "Lunghezza", "500");

    const QString pdf = dir.filePath("orditura.pdf");
    dialoghi.daSalvare = {pdf};
    Campo<QPushButton>(*d, "PdfOrditura")->click();
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
    const std::string testo = TestoPdf(pdf);
    for (const char* atteso : {"Piano di orditura", "Cantra della sezione 4", "500.0 m per rocca",
                               "Fili della sezione 1"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;

    dialoghi.stampaSu = dir.filePath("stampante.pdf");
    Campo<QPushButton>(*d, "StampaOrditura")->click();
    EXPECT_EQ(TestoPdf(dialoghi.stampaSu), testo);

    // A folder as the target: said, nothing written.
    dialoghi.daSalvare = {dir.path()};
    Campo<QPushButton>(*d, "PdfOrditura")->click();
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori[0].startsWith("Il PDF non si può scrivere"))
        << dialoghi.errori[0].toStdString();
}

} // namespace
