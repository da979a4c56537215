// The thread entry syntax, typed into TxtFilo and confirmed with Enter: the thread written, or
// the exact message and nothing changed.

#include "pannello_filo_helpers.h"

#include "voce.h"

#include <optional>

using namespace teliera;

namespace {

// The reply to an empty entry when the letters are A, B, C. These three texts are compared
// character for character, down to the two spaces in M3A.
const QString M1Abc = "Inserire una lettara compresa in A, B, C. Se necessario, inserire la "
                      "ripetizione del filo prima della lettera.";
// Given when the last character typed is not one of the letters: "12" ends in a digit and "12A "
// in a space, so both get it.
const QString M2Abc = "Inserire una lettara compresa in A, B, C.";
// Given when the letter is accepted but what precedes it is not a number that fits in 16 signed
// bits.
const QString M3A = "Le cifre precedenti il colore  del filo (A) non sono valide.";

// An empty `messaggio` marks an accepted entry; otherwise `numero` and `colore` are not read and
// the thread must stay unfilled.
struct Caso {
    std::optional<QStringList> lettere; // nullopt: SetLettere never called
    QString testo;
    int numero; // expected thread, when `messaggio` is empty
    std::string colore;
    QString messaggio;
};

const QStringList Abc{"A", "B", "C"};

// The range is checked before the number is raised to 1: 0 and -5 give 1, yet -32769 is refused,
// as 40000 is. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Case does not
// matter for the match, and the thread gets the capital even where the letter was set as "b". A
// letter set as "AB" is not matched by typing AB.
const Caso Casi[] = {
    {Abc, "12a", 12, "A", {}},
    {Abc, "A", 1, "A", {}},
    {Abc, "0B", 1, "B", {}},
    {Abc, "-5B", 1, "B", {}},
    {Abc, " 7 c", 7, "C", {}},
    {Abc, "2.5A", 2, "A", {}},
    {Abc, "3.5A", 4, "A", {}},
    {Abc, "", 0, "", M1Abc},
    {Abc, "X", 0, "", M2Abc},
    {Abc, "12", 0, "", M2Abc},
    {Abc, "12A ", 0, "", M2Abc},
    {Abc, "1x2A", 0, "", M3A},
    {Abc, "1x2a", 0, "", M3A},
    {Abc, "40000A", 0, "", M3A},
    {Abc, "32767A", 32767, "A", {}},
    {Abc, "-32769A", 0, "", M3A},
    {QStringList{"b"}, "B", 1, "B", {}},
    {QStringList{"b"}, "4b", 4, "B", {}},
    {QStringList{"b"}, "A", 0, "", "Inserire una lettara compresa in b."},
    {QStringList{"AB", "C"}, "AB", 0, "", "Inserire una lettara compresa in AB, C."},
    {QStringList{"é"}, "3é", 3, "É", {}},
    {QStringList{"É"}, "é", 1, "É", {}},
    {QStringList{"ä", "ö"}, "2Ö", 2, "Ö", {}},
    {std::nullopt, "A", 0, "", "Inserire una lettara compresa in ."},
    {std::nullopt, "", 0, "",
     "Inserire una lettara compresa in . Se necessario, inserire la ripetizione del filo prima "
     "della lettera."},
};

class Voci : public test::PannelloTest {};

TEST_F(Voci, TabellaDelleVociDigitate) {
    for (const Caso& c : Casi) {
        SCOPED_TRACE(("letters " + (c.lettere ? c.lettere->join(',') : "never set") + ", text \"" +
                      c.testo + "\"")
                         .toStdString());
        // A new control for each case: letters set by one would otherwise still be there for the
        // cases that need SetLettere never called.
        teliera::Teliera controllo{nullptr, ambiente};
        controllo.SetMessageBox(messaggi.Seam());
        if (c.lettere)
            controllo.SetLettere(*c.lettere);
        messaggi.Svuota();
        controllo.Clear(); // one unfilled thread, the panel open on it
        const VistaTeliera vista = controllo.Vista();
        auto& txt = *controllo.findChild<QLineEdit*>("TxtFilo");
        ASSERT_TRUE(vista.PannelloFiloVisibile());
        const FiloVisto f = vista.TabellaFili().at(1).Filo;
        // Watched from here on, so that updates caused by Clear do not count.
        QSignalSpy aggiornamenti(&controllo, &teliera::Teliera::Update);

        txt.selectAll();
        // With nothing to type, Backspace deletes the selection and leaves the box empty.
        if (c.testo.isEmpty())
            QTest::keyClick(&txt, Qt::Key_Backspace);
        else
            test::Digita(txt, c.testo);
        ASSERT_EQ(txt.text(), c.testo);
        QTest::keyClick(&txt, Qt::Key_Return);

        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.Messaggi().empty());
            EXPECT_EQ(f->Numero(), c.numero);
            EXPECT_EQ(f->Colore(), c.colore);
            EXPECT_GE(aggiornamenti.count(), 1);
        } else {
            ASSERT_EQ(messaggi.Messaggi().size(), 1u);
            EXPECT_EQ(messaggi.Messaggi()[0],
                      (Messaggio{c.messaggio, QMessageBox::Critical, QString()}));
            EXPECT_EQ(f->Numero(), 0);
            EXPECT_EQ(f->Colore(), "");
            EXPECT_EQ(aggiornamenti.count(), 0) << "a refused entry redraws nothing";
            EXPECT_EQ(vista.ConteggioFili(), 1);
            EXPECT_TRUE(vista.PannelloFiloVisibile());
            EXPECT_EQ(txt.text(), c.testo) << "the text stays for the user to correct";
        }
    }
}

// A letter outside the Basic Multilingual Plane is two UTF-16 units but one character.
TEST(LeggiVoce, LaLetteraEUnCodePointConLaSuaMaiuscola) {
    // Both letters lie above U+FFFF: code that took the last QChar would get half a surrogate pair
    // and match neither.
    const QString deseretPiccola = QString::fromUcs4(U"\U00010428");
    const QString deseretGrande = QString::fromUcs4(U"\U00010400");
    const auto voce = LeggiVoce("12" + deseretPiccola, {deseretGrande});
    ASSERT_TRUE(std::holds_alternative<Voce>(voce));
    EXPECT_EQ(std::get<Voce>(voce), (Voce{12, deseretGrande.toStdString()}));

    // The small letter is typed, but the message must name the capital.
    const auto rifiuto = LeggiVoce("1x" + deseretPiccola, {deseretGrande});
    ASSERT_TRUE(std::holds_alternative<QString>(rifiuto));
    EXPECT_EQ(std::get<QString>(rifiuto),
              "Le cifre precedenti il colore  del filo (" + deseretGrande + ") non sono valide.");
}

} // namespace
