// The control's face to its host: members by C++ and by name, errors kept from the host, Update.

#include "controllo_helpers.h"

#include <QMetaProperty>

using namespace teliera;
using test::F;
using test::G;

namespace {

using Automazione = test::ControlloTest;

// The note object exists from construction, so the ID can be read before any host call, while the
// row count stays 0 because the blank entry is added only by a redraw.
TEST_F(Automazione, ControlloNuovo) {
    EXPECT_EQ(t.XML(), "");
    EXPECT_EQ(t.NODUX(), "");
    EXPECT_EQ(t.Sviluppo(), "");
    ASSERT_NE(v.GruppoNota(), nullptr);
    EXPECT_EQ(t.ID(), v.GruppoNota()->ID());
    EXPECT_EQ(v.ConteggioFili(), 0);
    EXPECT_EQ(v.Disegno().Size(), 0u) << "nothing is drawn before the first redraw";
    EXPECT_EQ(update.count(), 0);
}

// Clear and SetGruppo(none) redraw once: the empty note gets one blank entry, current, with the
// thread panel open.
TEST_F(Automazione, ClearESetGruppoNullo) {
    // Both routes run on one control, so the second pass starts from the blank note the first one
    // left; its ID check therefore proves that an already empty note is replaced too.
    for (bool clear : {true, false}) {
        update.clear();
        const qint32 prima = t.ID();
        clear ? t.Clear() : t.SetGruppo(nullptr);
        EXPECT_EQ(update.count(), 1);
        EXPECT_NE(t.ID(), prima);
        EXPECT_EQ(v.ConteggioFili(), 1);
        EXPECT_EQ(v.IndiceSelezionato(), 1);
        EXPECT_TRUE(v.PannelloFiloVisibile());
    }
}

TEST_F(Automazione, SetGruppoCondivideLOggetto) {
    auto nota = G(1, {F(2, "A"), G(3, {F(1, "B")})});
    t.SetGruppo(nota);
    EXPECT_EQ(v.GruppoNota(), nota);
    EXPECT_EQ(t.ID(), nota->ID());
    EXPECT_EQ(t.NODUX(), QString::fromStdString(nota->ToNODUX()));
    // 2A gives "AA" and the group repeats 1B three times for "BBB"; the outer group counts once.
    EXPECT_EQ(t.Sviluppo(), "AABBB");
    // Added straight to the shared object, so the next Sviluppo must be worked out from the note
    // as it stands and not from text kept at the last redraw.
    nota->AggiungiNuovoFilo(1, "C");
    EXPECT_EQ(t.Sviluppo(), "AABBBC") << "the host's later changes are the control's note";
    EXPECT_EQ(update.count(), 1) << "and cause no redraw";
    // Rows and items both count from 1, and the row holds the same thread object as the note, not
    // a copy.
    EXPECT_EQ(v.TabellaFili().at(1).Filo.get(), std::get<FiloPtr>(nota->Item(1)).get());
}

TEST_F(Automazione, SetGruppoChiudeIlPannelloESelezionaIlPrimo) {
    // Clear is the way to get the panel open first; without it the later check would pass on a
    // panel that had never been shown.
    t.Clear();
    ASSERT_TRUE(v.PannelloFiloVisibile());
    t.SetGruppo(G(1, {F(1, "A"), F(2, "B")}));
    EXPECT_FALSE(v.PannelloFiloVisibile());
    EXPECT_EQ(v.IndiceSelezionato(), 1);
}

TEST_F(Automazione, SviluppoTroppoLungoDaTestoVuoto) {
    // The expansion would need 32767 × 32767 + 1 = 1,073,676,290 letters. Sviluppo answers with
    // empty text instead of throwing, while NODUX still works because it writes counts and not
    // repeated letters.
    t.SetGruppo(G(1, {G(32767, {F(32767, "A")}), F(1, "B")}));
    EXPECT_EQ(t.Sviluppo(), "");
    EXPECT_NE(t.NODUX(), "");
}

TEST_F(Automazione, CommentoEDisposizioneSenzaUpdate) {
    auto nota = G(1, {F(1, "A")});
    t.SetGruppo(nota);
    // Drops the signal from SetGruppo, so the final 0 speaks for the two setters alone.
    update.clear();
    t.SetCommento("lana merinos");
    t.SetDisposizione("a punta");
    EXPECT_EQ(nota->Commento(), "lana merinos");
    EXPECT_EQ(nota->Disposizione(), "a punta");
    EXPECT_EQ(t.Commento(), "lana merinos");
    EXPECT_EQ(t.Disposizione(), "a punta");
    EXPECT_EQ(update.count(), 0);
}

TEST_F(Automazione, SetLettereCopiaLaLista) {
    QStringList lettere{"A", "b", "C"};
    t.SetLettere(lettere);
    // Changed after the call: neither the replaced first letter nor the added one may reach the
    // view.
    lettere[0] = "Z";
    lettere.append("D");
    EXPECT_EQ(v.Lettere(), (QStringList{"A", "b", "C"}));
    EXPECT_EQ(update.count(), 0);
}

TEST_F(Automazione, MembriRaggiungibiliPerNome) {
    auto nota = G(1, {F(3, "A")});
    // The argument type is matched by its name as text, so it carries its namespace.
    ASSERT_TRUE(QMetaObject::invokeMethod(&t, "SetGruppo", Q_ARG(teliera::GruppoPtr, nota)));
    EXPECT_EQ(v.GruppoNota(), nota);
    QString sviluppo;
    ASSERT_TRUE(QMetaObject::invokeMethod(&t, "Sviluppo", Q_RETURN_ARG(QString, sviluppo)));
    EXPECT_EQ(sviluppo, "AAA");
    EXPECT_EQ(t.property("NODUX").toString(), "3A");
    EXPECT_EQ(t.property("ID").toInt(), nota->ID());
    ASSERT_TRUE(t.setProperty("Commento", QString("per nome")));
    EXPECT_EQ(nota->Commento(), "per nome");
    ASSERT_TRUE(QMetaObject::invokeMethod(&t, "SetLettere", Q_ARG(QStringList, {"A"})));
    EXPECT_EQ(v.Lettere(), QStringList{"A"});
    ASSERT_TRUE(QMetaObject::invokeMethod(&t, "Clear"));
    // One from SetGruppo and one from Clear; writing the comment and the letters adds none.
    EXPECT_EQ(update.count(), 2);
}

// A host changes the note through the control's GruppoNota, the very object shown, also by name;
// the view only looks at it and follows every redraw: its tables, walked, give the rows in order.
TEST_F(Automazione, GruppoNotaDaCambiareVistaDaGuardare) {
    auto nota = G(1, {F(1, "A"), G(2, {F(1, "B")})});
    t.SetGruppo(nota);
    GruppoPtr perNome;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&t, "GruppoNota", Q_RETURN_ARG(teliera::GruppoPtr, perNome)));
    EXPECT_EQ(perNome, nota);
    // Both tables are taken before the edit and read after it, so they must follow the redraw
    // rather than hold a snapshot.
    const auto fili = v.TabellaFili();
    const auto gruppi = v.TabellaGruppi();
    t.GruppoNota()->AggiungiNuovoFilo(3, "C");
    // Setting the same object again is what brings the redraw, since the added thread causes none
    // by itself.
    t.SetGruppo(t.GruppoNota());
    EXPECT_EQ(v.GruppoNota(), nota);
    std::vector<std::string> righe;
    // Entry 0 has no thread and gives "-". The position counts within the thread's own group: B is
    // 1 inside the nested group, and C is 3 because that group takes place 2.
    for (const VistaVoceFilo& r : fili)
        righe.push_back(r.Filo ? r.Filo->Etichetta() + "@" + std::to_string(r.Posizione) : "-");
    EXPECT_EQ(righe, (std::vector<std::string>{"-", "1A@1", "1B@1", "3C@3"}));
    EXPECT_EQ(fili.back().Padre, nota);
    ASSERT_EQ(gruppi.size(), 2u);
    EXPECT_EQ(gruppi.at(1), std::get<GruppoPtr>(nota->Item(2)));
    EXPECT_THROW(gruppi.at(2), std::out_of_range);
}

TEST_F(Automazione, XMLAndataERitorno) {
    t.SetGruppo(G(1, {F(4, "A"), G(3, {F(2, "B"), F(2, "C")}), F(1, "D")}));
    t.SetCommento("campione");
    const QString xml = t.XML();
    EXPECT_EQ(xml, QString::fromStdString(v.GruppoNota()->ToXML()));
    const qint32 prima = t.ID();
    update.clear();
    t.SetXML(xml);
    EXPECT_EQ(update.count(), 1);
    // Reading builds a new note with a new ID, yet the XML below comes out identical, so the ID is
    // not part of the text.
    EXPECT_NE(t.ID(), prima);
    EXPECT_EQ(t.XML(), xml);
    EXPECT_EQ(t.NODUX(), "4A(2B2C)*3 1D");
    EXPECT_EQ(t.Commento(), "campione");
    // One row per thread, A to D; the group's repeat of 3 does not multiply rows.
    EXPECT_EQ(v.ConteggioFili(), 4);
    EXPECT_EQ(v.IndiceSelezionato(), 1);
}

// A document that cannot be read reaches the host (raised when called, signalled when written by
// name); the note, its selection and its drawing stay.
TEST_F(Automazione, XMLIllegibileLasciaLaNotaPrecedente) {
    auto nota = G(1, {F(4, "A"), F(2, "B")});
    t.SetGruppo(nota);
    const auto disegno = v.Disegno().Size();
    const qint32 id = t.ID();
    update.clear();
    // The first text is well formed but has a count that is no number; the second breaks off
    // early.
    const char* cattivi[] = {
        "<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>tanti</NumeroFili></Filo></Nota>",
        "<Nota><Filo>",
    };
    for (const char* xml : cattivi) {
        EXPECT_THROW(t.SetXML(xml), Errore) << xml;
        EXPECT_NO_THROW(t.setProperty("XML", QString(xml))) << xml;
    }
    EXPECT_EQ(v.GruppoNota(), nota);
    EXPECT_EQ(t.ID(), id);
    EXPECT_EQ(v.IndiceSelezionato(), 1);
    EXPECT_EQ(v.Disegno().Size(), disegno);
    EXPECT_EQ(update.count(), 0);
}

TEST_F(Automazione, XMLVuotoDaUnaNotaVuota) {
    t.SetGruppo(G(1, {F(4, "A")}));
    // Empty text counts as an empty note and does not throw, unlike the truncated document above.
    t.SetXML("");
    EXPECT_EQ(update.count(), 2);
    EXPECT_EQ(v.ConteggioFili(), 1) << "the redraw's blank entry";
    EXPECT_EQ(t.NODUX(), "");
}

TEST_F(Automazione, XMLNascostoAlBrowserDelleProprieta) {
    const QMetaObject* mo = t.metaObject();
    const QMetaProperty xml = mo->property(mo->indexOfProperty("XML"));
    ASSERT_TRUE(xml.isValid());
    // Not designable keeps it out of property editors, while writing by name still works.
    EXPECT_FALSE(xml.isDesignable());
    EXPECT_TRUE(xml.isWritable());
    EXPECT_TRUE(mo->property(mo->indexOfProperty("Commento")).isDesignable());
}

} // namespace
