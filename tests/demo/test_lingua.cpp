// The demo in the languages it offers: the choice from the system's locale and the command line,
// and what the window, the control and Qt's own buttons say in each.

#include "demo_helpers.h"
#include "lingua.h"

#include <teliera/pct_draw.h>
#include <teliera/testo_errore.h>

#include <QDockWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using teliera::demo::Lingua;
using teliera::demo::LinguaDelSistema;
using teliera::demo::LinguaRichiesta;

namespace {

TEST(SceltaLingua, DalSistemaEDallaRigaDiComando) {
    const struct {
        const char* locale;
        const char* lingua;
    } sistemi[] = {
        {"it_IT", "it"},
        {"it_CH", "it"},
        {"en_US", "en"},
        {"en_GB", "en"},
        {"de_DE", "en"}, // a language not offered: English, not the sources'
                         // Italian
        {"C", ""},       // no language set, as in scripts: no translation at all
    };
    for (const auto& s : sistemi)
        EXPECT_EQ(LinguaDelSistema(QLocale(QString::fromLatin1(s.locale))), s.lingua) << s.locale;

    const struct {
        QStringList argomenti;
        const char* lingua;
    } righe[] = {
        {{"teliera-demo"}, ""},
        {{"teliera-demo", "--lingua", "en", "nota.xml"}, "en"},
        {{"teliera-demo", "nota.xml", "--lingua=it"}, "it"},
        {{"teliera-demo", "--lingua"}, ""},
        {{"teliera-demo", "--", "--lingua", "en"}, ""}, // a file named --lingua
    };
    for (const auto& r : righe)
        EXPECT_EQ(LinguaRichiesta(r.argomenti), r.lingua) << r.argomenti.join(' ').toStdString();
}

// A window built while the translations of one language are installed.
struct FinestraInLingua {
    explicit FinestraInLingua(const char* codice) : lingua(QString::fromLatin1(codice)) {}
    Lingua lingua;
    QTemporaryDir dir;
    QSettings impostazioni{dir.filePath("impostazioni.ini"), QSettings::IniFormat};
    test::DialoghiProva dialoghi;
    teliera::demo::FinestraDemo w{impostazioni, dialoghi};
};

TEST(Lingua, MenuMessaggiDelControlloEPulsantiDiQt) {
    const struct {
        const char* codice;
        QStringList menu;
        const char* rifiuto; ///< the start of the control's message for a refused entry
        const char* salva;   ///< Qt's Save button
    } lingue[] = {
        {"it",
         {"&File", "&Modifica", "&Strumenti"},
         "Inserire una lettara compresa in A, B",
         "Salva"},
        {"en", {"&File", "&Edit", "&Tools"}, "Enter one of the letters A, B", "Save"},
    };
    for (const auto& l : lingue) {
        SCOPED_TRACE(l.codice);
        FinestraInLingua f(l.codice);
        QStringList menu;
        for (const QAction* a : f.w.menuBar()->actions())
            menu << a->text();
        EXPECT_EQ(menu.mid(0, 3), l.menu);

        // A refused thread entry: the control's message, in the window's language.
        const QString p = f.dir.filePath("ordito.xml");
        ASSERT_TRUE(QFile::copy(test::Esempio("ordito.xml"), p));
        ASSERT_TRUE(f.w.Apri(p));
        f.w.show();
        QApplication::setActiveWindow(&f.w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w));
        auto* canvas = f.w.Controllo().findChild<teliera::PctDraw*>("PctDraw");
        const int h = f.w.Controllo().Vista().AltezzaRiga();
        QTest::mouseClick(canvas, Qt::RightButton, {},
                          {30 + f.w.Controllo().Vista().LarghezzaEtichette() / 2, h / 2});
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco && fuoco->objectName() == "TxtFilo");
        QTest::keyClicks(fuoco, "3?");
        QTest::keyClick(fuoco, Qt::Key_Return);
        ASSERT_EQ(f.dialoghi.messaggi.size(), 1u);
        EXPECT_TRUE(f.dialoghi.messaggi[0].Prompt.startsWith(QString::fromUtf8(l.rifiuto)))
            << f.dialoghi.messaggi[0].Prompt.toStdString();

        QMessageBox domanda(QMessageBox::Question, "Teliera", "?",
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(domanda.button(QMessageBox::Save)->text(), l.salva);
    }
    // Once the language is gone, the sources' Italian is back.
    FinestraInLingua f("it");
    EXPECT_EQ(f.w.menuBar()->actions().value(1)->text(), "&Modifica");
}

// The window's pieces (files, editing, colours and docks) each speak the window's language.
TEST(Lingua, OgniParteDellaFinestra) {
    const struct {
        const char* codice;
        const char* nuovo;   ///< the file actions' New
        const char* taglia;  ///< the editing actions' Cut
        const char* filati;  ///< the colours' yarn calculation
        const char* tessuto; ///< the fabric dock
        const char* storia;  ///< the Cronologia dock
        const char* titolo;  ///< the title of a note without a file
        const char* errore;  ///< the start of a file that does not read
    } lingue[] = {
        {"it", "&Nuovo", "&Taglia", "&Calcolo filati...", "Tessuto", "Cronologia",
         "Senza titolo[*] - Teliera", "Il file "},
        {"en", "&New", "Cu&t", "&Yarn calculation...", "Fabric", "History", "Untitled[*] - Teliera",
         "The file "},
    };
    for (const auto& l : lingue) {
        SCOPED_TRACE(l.codice);
        FinestraInLingua f(l.codice);
        const auto azione = [&](const char* nome) {
            const auto* a = f.w.findChild<QAction*>(nome);
            return a ? a->text().toStdString() : "(none)";
        };
        const auto dock = [&](const char* nome) {
            const auto* d = f.w.findChild<QDockWidget*>(nome);
            return d ? d->windowTitle().toStdString() : "(none)";
        };
        EXPECT_EQ(azione("Nuovo"), l.nuovo);
        EXPECT_EQ(azione("Taglia"), l.taglia);
        EXPECT_EQ(azione("CalcoloFilati"), l.filati);
        EXPECT_EQ(dock("PannelloTessuto"), l.tessuto);
        EXPECT_EQ(dock("Cronologia"), l.storia);
        EXPECT_EQ(f.w.windowTitle().toStdString(), l.titolo);
        EXPECT_FALSE(f.w.Apri(f.dir.filePath("manca.xml")));
        ASSERT_EQ(f.dialoghi.errori.size(), 1);
        EXPECT_TRUE(f.dialoghi.errori[0].startsWith(l.errore))
            << f.dialoghi.errori[0].toStdString();
    }
}

// Why a WIF file's own section was not used, as the status bar says it: each reason the library
// gives in the window's language, the NODUX fault it quotes translated in turn, and without a
// catalogue the library's words byte for byte.
TEST(Lingua, MotivoDellaSezioneNonUsata) {
    const struct {
        const char* motivo;
        const char* inglese;
    } casi[] = {
        {"la sezione non ha la nota di questo lato", "the section has no note for this side"},
        {"il NODUX della sezione non si legge: colonna 7: si attende un numero",
         "the section's NODUX does not read: column 7: a number expected"},
        {"la nota della sezione non ha i 12 fili del file",
         "the section's note does not have the file's 12 threads"},
        {"la nota della sezione non segue l'ordine dei colori al filo 3",
         "the section's note does not follow the colour order at thread 3"},
        {"Versione 2 non nota", "Versione 2 not known"},
        {"Versione mancante non nota", "Versione missing, not known"},
        {"Ordito ripetuto alla riga 4", "Ordito repeated at line 4"},
        {"%2 ripetuto alla riga %1", "%2 repeated at line %1"},
        // Not the section's own: the library's table, or else as it is.
        {"x non e' un numero", "x is not a number"},
        {"motivo che nessuno traduce", "motivo che nessuno traduce"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo);
        EXPECT_EQ(teliera::TestoErrore(QString::fromUtf8(c.motivo)).toStdString(), c.motivo);
        const Lingua inglese(QStringLiteral("en"));
        EXPECT_EQ(teliera::TestoErrore(QString::fromUtf8(c.motivo)).toStdString(), c.inglese);
    }
}

} // namespace
