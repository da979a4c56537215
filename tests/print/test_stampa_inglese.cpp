// The printout's own words follow the translation the host loads, as pdftotext reads them; an
// unwritable PDF names its path.

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/print.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace teliera;

namespace {

// The text of a whole PDF, through pdftotext.
QString Testo(const QString& pdf) {
    QProcess p;
    // The last "-" sends the text to standard output, and -layout keeps what stands side by side
    // on the page on one line, so a heading and its article are found as one phrase.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A note printed whole with its summary and yarn table: every word of the printout.
QString Stampata(const QString& pdf) {
    auto nota = Gruppo::Nuovo();
    nota->SetCommento("ordito");
    nota->AggiungiNuovoFilo(4, "A");
    nota->AggiungiNuovoFilo(2, "B");
    OpzioniStampa opzioni;
    opzioni.Riepilogo = true;
    DatiFabbisogno filati;
    filati.Lunghezza = 100;
    opzioni.Filati = filati;
    {
        // The surface lives only in this block, so it is finished and destroyed before Testo opens
        // the same path.
        PrinterSurface s(pdf);
        s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        StampaIntestazione(s, 0, "Articolo 42", QImage());
        Stampa(s, "Articolo 42", QImage(), nota, opzioni);
        s.Fine();
    }
    return Testo(pdf);
}

TEST(StampaInglese, TheWordsOfThePrintoutFollowTheCatalogueLoaded) {
    QTemporaryDir dir;
    // Printed before the translator is installed: this copy shows the untranslated words.
    const QString italiano = Stampata(dir.filePath("it.pdf"));
    QTranslator inglese;
    ASSERT_TRUE(inglese.load(QStringLiteral(TELIERA_QM_INGLESE)));
    QCoreApplication::installTranslator(&inglese);
    const QString tradotto = Stampata(dir.filePath("en.pdf"));
    // An installed translator acts on the whole process, so it goes as soon as the English copy is
    // read; the checks below need only the two strings.
    QCoreApplication::removeTranslator(&inglese);
    const struct {
        const char *it, *en;
    } parole[] = {
        {"Scheda articolo Articolo 42", "Article sheet Articolo 42"},
        {"Pag. 1", "Page 1"},
        {"Commento: ordito", "Comment: ordito"},
        {"Fili per colore", "Threads per colour"},
        {"Totale", "Total"},
        {"Grammi", "Grams"},
        {"Filato per 100.0 m di ordito, sfrido 0.0%", "Yarn for 100.0 m of warp, waste 0.0%"},
    };
    for (const auto& p : parole) {
        EXPECT_TRUE(italiano.contains(QString::fromUtf8(p.it))) << p.it << '\n'
                                                                << italiano.toStdString();
        EXPECT_TRUE(tradotto.contains(QString::fromUtf8(p.en))) << p.en << '\n'
                                                                << tradotto.toStdString();
        // "Total" is also found inside "Totale", so the check above would pass on an untranslated
        // sheet; only the absence of the Italian phrase shows that it was replaced.
        EXPECT_FALSE(tradotto.contains(QString::fromUtf8(p.it))) << p.it;
    }
}

TEST(StampaInglese, AnUnwritablePdfNamesItsPath) {
    // Two ways to fail: the first folder does not exist, the second exists but lets no ordinary
    // file be created in it, even by root.
    for (const char* percorso : {"/nonexistent/nota.pdf", "/proc/nota.pdf"}) {
        try {
            PrinterSurface s{QString::fromUtf8(percorso)};
            ADD_FAILURE() << percorso;
        } catch (const Errore& e) {
            EXPECT_NE(std::string(e.what()).find(percorso), std::string::npos) << e.what();
        }
    }
}

} // namespace
