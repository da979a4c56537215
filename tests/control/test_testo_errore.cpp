// The library's error messages in the language of the catalogue the host loads: each one from a
// real failure, so that a message reworded in the model and not in the table shows here.

#include "controllo_helpers.h"

#include <teliera/forme_fedeli.h>
#include <teliera/piano_orditura.h>
#include <teliera/printer_surface.h>
#include <teliera/tartan.h>
#include <teliera/testo_errore.h>

#include <QCoreApplication>
#include <QTranslator>

#include <functional>

using namespace teliera;

namespace {

// A WIF warp of one thread whose one colour is `voce`, on line 12.
std::string WifConTabella(const std::string& voce) {
    return "[WIF]\nVersion=1.1\n[CONTENTS]\nCOLOR PALETTE=true\nCOLOR TABLE=true\nWARP=true\n"
           "[COLOR PALETTE]\nEntries=1\nRange=0,255\n[WARP]\n[COLOR TABLE]\n" +
           voce + "\n[WARP]\nThreads=1\nColor=1\n";
}

// What `fallisce` raises.
QString Messaggio(const std::function<void()>& fallisce) {
    // Only exceptions derived from std::exception become text; anything else thrown leaves this
    // function and fails the test that called it.
    try {
        fallisce();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // ADD_FAILURE records the failure and goes on, so the caller gets an empty string back. A
    // fatal ASSERT_ would not compile here, since it returns without a value.
    ADD_FAILURE() << "nothing raised";
    return {};
}

// Runs each test with the English catalogue installed in the application, from SetUp to TearDown.
// A test raises an error first and has its text translated afterwards.
class TestoErroreInglese : public test::ControlloTest {
protected:
    void SetUp() override {
        // A catalogue that does not load is a fatal failure, and gtest then skips the test body.
        // TearDown still runs; removing a translator that was never installed only returns false.
        ASSERT_TRUE(inglese_.load(QStringLiteral(TELIERA_QM_INGLESE)));
        QCoreApplication::installTranslator(&inglese_);
    }
    // Translators belong to the whole application, so one left behind would reach later tests, and
    // the one without a catalogue counts on there being none.
    void TearDown() override { QCoreApplication::removeTranslator(&inglese_); }

private:
    // installTranslator keeps a pointer and takes no ownership, so the translator has to live as
    // long as it is installed.
    QTranslator inglese_;
};

TEST_F(TestoErroreInglese, TheModelsMessagesComeInEnglish) {
    const struct {
        // Held as a function so that the error is raised inside the try of Messaggio; raised while
        // the table is being built, it would end the test at the first row.
        std::function<void()> fallisce;
        // The expected beginning of the text. Columns count from 1: "2A(3B" has five characters,
        // so the missing ')' is reported at column 6, just past the end.
        const char* inglese;
    } casi[] = {
        {[] { LeggiNota("<Nota><Filo>"); },
         "Invalid XML at line 1, column 13: the text ends with elements still open"},
        {[] { LeggiNota("<Nota><Filo><NumeroFili>tre</NumeroFili></Filo></Nota>"); },
         "Invalid conversion: \"tre\" is not a number in <NumeroFili> at line 1, column 13"},
        {[] { LeggiNota("<Nota><Filo><NumeroFili>40000</NumeroFili></Filo></Nota>"); },
         "Invalid conversion: \"40000\" is outside -32768..32767 in <NumeroFili> at line 1, "
         "column 13"},
        {[] { LeggiNota("<Nota></Filo>"); },
         "Invalid XML at line 1, column 9: the end tag does not match the open one"},
        {[] { LeggiNODUX("2A(3B"); }, "column 6: ')' expected"},
        {[] { LeggiNODUX("2A*"); }, "column 3: a number, a colour or '(' expected"},
        {[] { toInt16("dodici"); }, "Invalid conversion: \"dodici\" is not a number"},
        {[] { toInt16("70000"); }, "Overflow: 70000 is outside -32768..32767"},
        {[] { LeggiTitolo("30xy"); },
         "count \"30xy\": the unit \"xy\" is not Nm, Ne, tex, dtex or den (for instance 30Nm, "
         "2/48Nm, 30Ne, 50tex, 167dtex or 150den expected)"},
        {[] { Armatura::DaNome("velluto"); }, "unknown weave: \"velluto\" (known: "},
        {[] { LeggiWIF("[WIF]\nVersion=1.1\n", OrditoTramaEnum::Ordito); },
         "WIF [WARP]: the section is missing"},
        {[] { LeggiWIF(WifConTabella("1=300,0,0"), OrditoTramaEnum::Ordito); },
         "WIF [COLOR TABLE] line 12: the colour \"300,0,0\" is outside Range 0..255"},
        {[] { LeggiWIF(WifConTabella("1=x,0,0"), OrditoTramaEnum::Ordito); },
         "WIF [COLOR TABLE] line 12: the colour \"x\" is not a number"},
        {[] { LeggiWIF(WifConTabella("1=1,2"), OrditoTramaEnum::Ordito); },
         "WIF [COLOR TABLE] line 12: the colour \"1,2\" does not have 3 comma-separated values"},
        {[] { CalcolaPianoOrditura(*LeggiNODUX("2A"), DatiOrditura{}); },
         "the creel must hold at least 1 bobbin (given: 0)"},
        {[] { VerificaXMLFedele(*LeggiNODUX("2A 0B")); },
         "the entry 2 (0 of \"B\"): the XML writes no thread count below 1"},
        {[] {
             LeggiNota("<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo><Filati>"
                       "<Filato Lettera=\"A\" Colore=\"blu\"/></Filati></Nota>");
         },
         "Invalid conversion: \"blu\" is not a colour #RRGGBB in Colore of <Filato> at line 1"},
        {[] { LeggiTartan("B24 W0"); }, "column 6: a number from 1 up expected"},
        {[] { LeggiNota("<?xml version=\"1.0\" encoding=\"EBCDIC\"?><Nota/>"); },
         "Invalid XML at line 1, column 31: encoding \"EBCDIC\" not read"},
        {[] { PrinterSurface s(QStringLiteral("/nonexistent/nota.pdf")); },
         "Cannot write the PDF \"/nonexistent/nota.pdf\""},
    };
    for (const auto& c : casi) {
        // rfind with position 0 tries the start of the text alone: it gives 0 when the message
        // begins with `inglese` and npos otherwise. Extra words after the expected ones therefore
        // pass.
        const QString italiano = Messaggio(c.fallisce);
        // A message that lists what is known ends as the model lists it.
        EXPECT_EQ(TestoErrore(italiano).toStdString().rfind(c.inglese, 0), 0u)
            << TestoErrore(italiano).toStdString() << " from " << italiano.toStdString();
    }
}

TEST_F(TestoErroreInglese, ARefusalByNameIsReportedInEnglish) {
    // The spy records only what is emitted after it is made, so it comes before the refused value.
    QSignalSpy errori(&t, &Teliera::Errore);
    t.setProperty("BorderStyle", 7);
    // Fatal, because the next check reads the first recorded signal, which must exist.
    ASSERT_EQ(errori.count(), 1);
    EXPECT_EQ(errori.at(0).at(0).toString(),
              QStringLiteral("The value 7 of BorderStyle is refused: Invalid property value"));
}

// A plain TEST, without the fixture, so no catalogue is installed here. Three messages come from
// real failures and the fourth is made up: both kinds must come back unchanged.
TEST(TestoErrore, WithoutACatalogueEveryMessageIsKeptByteForByte) {
    const QString casi[] = {
        Messaggio([] { LeggiNota("<Nota><Filo>"); }),
        Messaggio([] { LeggiNODUX("2A(3B"); }),
        Messaggio([] { toInt16("dodici"); }),
        QStringLiteral("un messaggio che la tabella non conosce"),
    };
    for (const QString& m : casi)
        EXPECT_EQ(TestoErrore(m).toUtf8(), m.toUtf8());
}

} // namespace
