// The control as a host reaches it by name, through Qt's meta-object system: a refused value
// raises nothing there, keeps the property and is reported by Errore and the log; the
// properties that change without a redraw say so through their NOTIFY signals.

#include "controllo_helpers.h"
#include "registro.h"

#include <QMetaProperty>

#include <mutex>

using namespace teliera;
using test::F;
using test::G;

namespace {

// The warnings of teliera.control, gathered while a case runs.
class RegistroControllo {
public:
    // The list is emptied before the handler goes in, so each instance starts from no lines even
    // though the list itself outlives it.
    RegistroControllo() {
        righe_().clear();
        precedente_ = qInstallMessageHandler(&Raccogli);
    }
    ~RegistroControllo() { qInstallMessageHandler(precedente_); }
    const QStringList& Righe() const { return righe_(); }

private:
    // A QtMessageHandler is a plain function pointer with no room for an object, so the lines sit
    // in static storage that Raccogli can reach. Two instances alive together would therefore
    // share one list.
    static QStringList& righe_() {
        static QStringList righe;
        return righe;
    }
    // While installed, this takes the place of the previous handler and passes nothing on:
    // messages of another level or category are dropped, not printed.
    static void Raccogli(QtMsgType tipo, const QMessageLogContext& c, const QString& testo) {
        if (tipo == QtWarningMsg && QLatin1String(c.category) == QLatin1String("teliera.control"))
            righe_() << testo;
    }
    QtMessageHandler precedente_;
};

class ScritturaMeta : public test::ControlloTest {
protected:
    // Spies on the signal Teliera::Errore, which shares its name with the exception
    // teliera::Errore that the direct setters throw. It counts from the fixture's construction, so
    // a case that needs a count of its own clears it first.
    QSignalSpy errori{&t, &Teliera::Errore};
};

// Each row gives a property, a value it must refuse and the start of the message. One pass checks
// that the property, the note and the redraw count stay as they were, and that signal and log
// carry the same text.
TEST_F(ScritturaMeta, ARefusedPropertyKeepsItsValueAndIsReportedByName) {
    t.SetGruppo(G(1, {F(4, "A"), F(2, "B")}));
    const struct {
        const char* proprieta;
        QVariant valore;
        const char* messaggio;
    } casi[] = {
        {"XML", QStringLiteral("<Nota><Filo>"), "Il valore \"<Nota><Filo>\" di XML è rifiutato: "},
        {"BorderStyle", 7, "Il valore 7 di BorderStyle è rifiutato: "},
        // Beyond the 16 bits of the field: not taken as 1 once cut to them.
        {"BorderStyle", 65537, "Il valore 65537 di BorderStyle è rifiutato: "},
        {"Appearance", -1, "Il valore -1 di Appearance è rifiutato: "},
        {"BackColor", 0x7f000000u, "Il valore 0x7F000000 di BackColor è rifiutato: "},
        {"ForeColor", 0xFFFFFFFFu, "Il valore 0xFFFFFFFF di ForeColor è rifiutato: "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proprieta);
        const QVariant prima = t.property(c.proprieta);
        // The note text is compared for every property, not just XML, so a refused colour or style
        // that disturbed the note would show as well.
        const QString nodux = t.NODUX();
        update.clear();
        errori.clear();
        // Made anew on each pass: it starts with no lines, and its destructor puts the former
        // handler back before the next row.
        RegistroControllo registro;
        // Starts as true, the opposite of what is expected, so a call that threw before assigning
        // could not pass the check below.
        bool scritto = true;
        EXPECT_NO_THROW(scritto = t.setProperty(c.proprieta, c.valore));
        EXPECT_FALSE(scritto);
        EXPECT_EQ(t.property(c.proprieta), prima);
        EXPECT_EQ(t.NODUX(), nodux);
        EXPECT_EQ(update.count(), 0);
        // An ASSERT, because the next line reads the first signal and an empty spy has none.
        ASSERT_EQ(errori.count(), 1);
        const QString messaggio = errori.at(0).at(0).toString();
        EXPECT_TRUE(messaggio.startsWith(QString::fromUtf8(c.messaggio)))
            << messaggio.toStdString();
        // strlen counts UTF-8 bytes and size() UTF-16 units, and the "è" takes two bytes but one
        // unit. The BorderStyle 7 prefix is 40 units and 41 bytes, so the message needs at least
        // 42 units: two or more of reason.
        EXPECT_GT(messaggio.size(), qsizetype(strlen(c.messaggio))) << "and why";
        EXPECT_EQ(registro.Righe(), QStringList{messaggio});
    }
}

TEST_F(ScritturaMeta, AValueTakenByNameIsWrittenAsTheSetterWritesIt) {
    // One thread element with count 3 and letter A, which NODUX gives back as "3A".
    const QString xml = QStringLiteral("<Nota><Filo><CodiceFilato>A</CodiceFilato>"
                                       "<NumeroFili>3</NumeroFili></Filo></Nota>");
    EXPECT_TRUE(t.setProperty("XML", xml));
    EXPECT_EQ(t.NODUX(), "3A");
    EXPECT_TRUE(t.setProperty("BorderStyle", 0));
    EXPECT_EQ(t.BorderStyle(), 0);
    EXPECT_TRUE(t.setProperty("BackColor", 0x00FF00u));
    EXPECT_EQ(t.BackColor(), 0x00FF00u);
    // Nothing cleared the spy in this case, so zero covers all three writes above.
    EXPECT_EQ(errori.count(), 0);
    // Called directly, the setters still raise.
    EXPECT_THROW(t.SetBorderStyle(7), teliera::Errore);
    EXPECT_THROW(t.SetXML("<Nota><Filo>"), teliera::Errore);
}

TEST_F(ScritturaMeta, ColoursRefusedByNameAreReportedWithTheLetter) {
    t.SetGruppo(G(1, {F(2, "A")}));
    RegistroControllo registro;
    // The method's own answer arrives here through Q_RETURN_ARG. The bool that invokeMethod
    // returns, which tells only whether the call could be made, is not looked at.
    bool accettati = true;
    QVariantMap cattivi{{"A", QStringLiteral("rosso")}};
    EXPECT_NO_THROW(QMetaObject::invokeMethod(&t, "SetColori", Q_RETURN_ARG(bool, accettati),
                                              Q_ARG(QVariantMap, cattivi)));
    EXPECT_FALSE(accettati);
    ASSERT_EQ(errori.count(), 1);
    const QString messaggio = errori.at(0).at(0).toString();
    EXPECT_TRUE(messaggio.startsWith(
        QString::fromUtf8("Il valore {A: \"rosso\"} di SetColori è rifiutato: ")))
        << messaggio.toStdString();
    // The prefix writes the letter without quotes, as {A: "rosso"}, so a quoted "A" can only come
    // from the reason that follows it.
    EXPECT_TRUE(messaggio.contains(QStringLiteral("\"A\""))) << messaggio.toStdString();
    EXPECT_EQ(registro.Righe().size(), 1);
}

TEST_F(ScritturaMeta, TheSilentWritesNotifyOnceForEachChange) {
    const struct {
        const char* proprieta;
        // Each value must differ from the one the control starts with, or the first write would be
        // no change and the count of 1 would fail.
        QVariant valore;
    } casi[] = {{"Commento", QStringLiteral("campione")},
                {"Disposizione", QStringLiteral("a punta")},
                {"UserMode", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proprieta);
        // An unknown name gives index -1 and an invalid QMetaProperty, which has no notify signal,
        // so a renamed property stops at the ASSERT below.
        const QMetaProperty p =
            t.metaObject()->property(t.metaObject()->indexOfProperty(c.proprieta));
        ASSERT_TRUE(p.hasNotifySignal());
        QSignalSpy cambio(&t, p.notifySignal());
        update.clear();
        t.setProperty(c.proprieta, c.valore);
        t.setProperty(c.proprieta, c.valore);
        EXPECT_EQ(t.property(c.proprieta), c.valore);
        EXPECT_EQ(cambio.count(), 1) << "the same value again is no change";
        EXPECT_EQ(update.count(), 0) << "still no redraw";
    }
}

TEST_F(ScritturaMeta, TheNoteTextsNotifyThroughUpdate) {
    const QMetaMethod segnale = QMetaMethod::fromSignal(&Teliera::Update);
    for (const char* nome : {"XML", "NODUX", "ID"}) {
        const QMetaProperty p = t.metaObject()->property(t.metaObject()->indexOfProperty(nome));
        // Compares the signal itself, so a separate signal that merely fired together with Update
        // would not pass.
        EXPECT_EQ(p.notifySignal(), segnale) << nome;
    }
    // One redraw, one Update, as before the NOTIFY.
    update.clear();
    t.setProperty("XML", QStringLiteral("<Nota/>"));
    EXPECT_EQ(update.count(), 1);
}

TEST(RegistroControllo, TheSkippedErrorsAreOffByDefaultTheRefusalsOn) {
    EXPECT_FALSE(lcControllo().isDebugEnabled());
    EXPECT_TRUE(lcControllo().isWarningEnabled());
    // Enabled by the host, a skipped step names where it was skipped.
    QStringList righe;
    // The handler must be a lambda without captures to convert to a function pointer, so it
    // reaches the local list through this static pointer. The handler is removed before the list
    // goes out of scope.
    static QStringList* raccolte = nullptr;
    raccolte = &righe;
    const QtMessageHandler precedente =
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& c, const QString& t) {
            if (tipo == QtDebugMsg && QLatin1String(c.category) == QLatin1String("teliera.control"))
                *raccolte << t;
        });
    // Filter rules hold for the whole process. They and the handler are put back before the first
    // check on the result, so a failed check cannot leave them changed for later tests.
    QLoggingCategory::setFilterRules(QStringLiteral("teliera.control.debug=true"));
    const bool riuscito = SaltaControllo([] { throw teliera::Errore("guasto di prova"); });
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(precedente);
    EXPECT_FALSE(riuscito);
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].contains(QStringLiteral("guasto di prova"))) << righe[0].toStdString();
    // TestBody is the method GoogleTest generates for this case, so the logged line names the
    // function that called SaltaControllo, not SaltaControllo itself.
    EXPECT_TRUE(righe[0].contains(QStringLiteral("TestBody"))) << righe[0].toStdString();
}

} // namespace
