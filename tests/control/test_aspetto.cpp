// The appearance properties, the panels laid out to a new font, and the saving and loading of
// the five properties through the in-memory bag and a settings file.

#include "pannello_filo_helpers.h"

#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

using namespace teliera;
using test::F;
using test::G;

namespace {

// The panels' font: its metrics make 24 points exactly twice as tall as 12.
QFont Mono(double punti) {
    // The size goes in as a fraction of a point, which lets the zero-height test ask for 0.1; an
    // integer size could not express that.
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPointSizeF(punti);
    return f;
}

// Rounds the font's fractional height to the nearest whole pixel, so a small enough font gives 0.
// The tests compare panels and rows against this figure.
int Altezza(const QFont& f) {
    return static_cast<int>(std::nearbyint(QFontMetricsF(f).height()));
}

/// A bag in memory that also notes the order of the keys read and written.
class BagRegistrato : public MemoryPropertyBag {
public:
    // Notes the key first and then hands over to the base bag, so values and defaults behave
    // exactly as in a plain MemoryPropertyBag.
    QVariant ReadProperty(const QString& Name, const QVariant& DefaultValue) const override {
        letti << Name;
        return MemoryPropertyBag::ReadProperty(Name, DefaultValue);
    }
    void WriteProperty(const QString& Name, const QVariant& Value,
                       const QVariant& DefaultValue) override {
        scritti << Name;
        MemoryPropertyBag::WriteProperty(Name, Value, DefaultValue);
    }
    // Mutable because ReadProperty is const and still has to note each key.
    mutable QStringList letti;
    QStringList scritti;
};

/// The warnings logged while it lives.
class Avvisi {
public:
    // Qt takes a plain function pointer as handler, so the lambda can capture nothing and finds
    // the list through the static registro(). The list is registered before the handler goes in,
    // so the first warning already has a place to go.
    Avvisi() {
        registro() = &testi;
        precedente_ = qInstallMessageHandler(
            [](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
                // Messages of other kinds are dropped, not passed on to the previous handler, for
                // as long as the object lives.
                if (tipo == QtWarningMsg && registro())
                    *registro() << testo;
            });
    }
    // The previous handler comes back before the list is let go, so no later message can reach a
    // list that is being destroyed.
    ~Avvisi() {
        qInstallMessageHandler(precedente_);
        registro() = nullptr;
    }
    QStringList testi;

private:
    // One pointer for the whole process, returned by reference so that it can be set. It holds a
    // single list, so only one Avvisi may be alive at a time.
    static QStringList*& registro() {
        static QStringList* r = nullptr;
        return r;
    }
    QtMessageHandler precedente_;
};

// Serves as both the set of keys and their expected order, reading and writing alike. QStringList
// equality also checks the length, so an extra or repeated key fails the comparison.
const QStringList Chiavi = {"Appearance", "BackColor", "BorderStyle", "Font", "ForeColor"};

class Aspetto : public test::PannelloTest {
protected:
    // These lookups dereference the result of findChild directly, so the name must belong to an
    // existing child of the asked type; a renamed widget crashes the test instead of failing it.
    QLineEdit& Linea(const char* nome) const { return *t.findChild<QLineEdit*>(nome); }
    QWidget& PctGruppo() const { return *t.findChild<QWidget*>("PctGruppo"); }
    QWidget& Parte(const char* nome) const { return *t.findChild<QWidget*>(nome); }
    QFrame& Cornice() const { return *t.findChild<QFrame*>("Cornice"); }

    /// A point in the middle of a grid cell below the rows, where nothing is drawn.
    QPoint Vuoto() const { return QPoint(30 + 20 * h() + h() / 2, 4 * h() + h() / 2); }

    /// The colour the canvas shows at `p`.
    QColor Pixel(QPoint p) const {
        // A new QImage has undefined contents, so the colour read back is meaningful only because
        // Dipingi covers the whole rectangle. The painter is ended before the pixel is read, so
        // the drawing is complete.
        QImage img(v.DimensioniCanvas(), QImage::Format_RGB32);
        QPainter painter(&img);
        v.Dipingi(painter, img.rect());
        painter.end();
        return img.pixelColor(p);
    }
};

TEST_F(Aspetto, DaUnBagVuotoIPredefiniti) {
    BagRegistrato bag;
    // With nothing stored, each property gets the default passed along with its key, so this
    // checks the control's own defaults and not those of the bag.
    t.ReadProperties(bag);
    EXPECT_EQ(bag.letti, Chiavi) << "read in this order";
    EXPECT_EQ(t.Appearance(), 1);
    EXPECT_EQ(t.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(t.BorderStyle(), 1);
    EXPECT_EQ(t.ForeColor(), 0u);
    EXPECT_EQ(t.Font(), QApplication::font());
    EXPECT_EQ(h(), Altezza(QApplication::font()));
    EXPECT_EQ(Cornice().frameStyle(), QFrame::WinPanel | QFrame::Sunken);
    EXPECT_FALSE(Cornice().isHidden());
    // The empty note drew: its new entry in black on white.
    EXPECT_EQ(v.ConteggioFili(), 1);
    EXPECT_EQ(Pixel(Vuoto()), QColor(Qt::white));

    t.WriteProperties(bag);
    EXPECT_EQ(bag.scritti, Chiavi) << "written in this order";
    // The bag received five writes, as the noted keys show, yet holds nothing: a value equal to
    // its default is not kept.
    EXPECT_TRUE(bag.Valori().isEmpty()) << "defaults are not stored";
}

TEST_F(Aspetto, UnFontAltoIlDoppioRaddoppiaLeRigheEIPannelli) {
    const QFont piccolo = Mono(12), grande = Mono(24);
    ASSERT_EQ(QFontInfo(piccolo).family(), "Liberation Mono");
    // The doubling below means something only if the installed font measures that way, so a
    // missing family or uneven metrics stop the test here.
    ASSERT_EQ(Altezza(grande), 2 * Altezza(piccolo));
    t.SetGruppo(G(1, {F(1, "A"), G(3, {F(2, "B")})}));
    QSignalSpy font(&t, &Teliera::FontChanged);
    for (const QFont& f : {piccolo, grande}) {
        SCOPED_TRACE(f.pointSize());
        // Cleared on each round, so that the count of one below belongs to this font alone and not
        // to SetGruppo or the round before.
        update.clear();
        t.SetFont(f);
        const int altezza = Altezza(f);
        EXPECT_EQ(h(), altezza);
        EXPECT_EQ(t.Font(), f);
        EXPECT_EQ(v.Etichette().Font(), f);
        EXPECT_EQ(update.count(), 1);
        // Grid cells of the new side.
        const auto linee = Ops(DrawOp::Kind::Line);
        // Looks for a horizontal grid line that starts at the left edge, one row height down. Any
        // leftover cell size from the former font would put it elsewhere.
        EXPECT_TRUE(std::any_of(linee.begin(), linee.end(), [&](const DrawOp& l) {
            return l.x1 == 0 && l.y1 == altezza && l.y2 == altezza;
        }));
        const QFontMetricsF fm(f);
        EXPECT_EQ(Txt().font(), f);
        // The thread field is as wide as the sample text "99W" in the new font, rounded to whole
        // pixels, and exactly one row tall.
        EXPECT_EQ(Txt().size(), QSize(nearest(fm.horizontalAdvance("99W")), altezza));
        EXPECT_EQ(Tb().x(), Txt().width());
        // The panel wraps the field and the toolbar side by side, with 2 pixels to spare. Its
        // height does not follow the font.
        EXPECT_EQ(PctEdit().width(), Tb().width() + Txt().width() + 2);
        EXPECT_EQ(PctEdit().height(), 24) << "kept at its design value";

        QLineEdit& ripetizione = Linea("TxtRipetizione");
        QLineEdit& descrizione = Linea("TxtDescrizione");
        QWidget& tbGruppo = Parte("TbGruppo");
        const int prefisso = Parte("LblPreRipetizione").width();
        // The label's width is rounded up, not to the nearest, so the "x" is never cut.
        EXPECT_EQ(prefisso, std::ceil(fm.horizontalAdvance("x")));
        // Two fields of one row each with a one-pixel gap between them: the second starts at
        // altezza + 1 and ends at 2 * altezza + 1.
        EXPECT_EQ(PctGruppo().height(), 2 * altezza + 1);
        EXPECT_EQ(PctGruppo().width(), 230);
        EXPECT_EQ(PctGruppo().y(), 3 * altezza);
        // The repetition field takes what is left between the label and the toolbar, which stays
        // at 182. A wider "x" therefore narrows the field and does not push the toolbar.
        EXPECT_EQ(ripetizione.geometry(), QRect(prefisso, 0, 182 - prefisso, altezza));
        // 228 is where the toolbar ends, 182 + 46, and is 2 less than the panel's width of 230.
        EXPECT_EQ(descrizione.geometry(), QRect(0, altezza + 1, 228, altezza));
        EXPECT_EQ(tbGruppo.geometry(), QRect(182, 0, 46, 22));
        EXPECT_EQ(descrizione.font(), f);
    }
    // One signal for each of the two fonts set.
    EXPECT_EQ(font.count(), 2);
    // A font read is a copy: changing it changes nothing until it is set.
    QFont copia = t.Font();
    copia.setPointSize(40);
    EXPECT_EQ(t.Font(), grande);
}

TEST_F(Aspetto, UnFontCheNonMisuraDaRigheAltePiuDiZero) {
    QFont minuscolo = Mono(0.1);
    // Guards the premise: if the platform gave this font a height of one pixel or more, the lower
    // limit below would go untested.
    ASSERT_EQ(Altezza(minuscolo), 0);
    t.SetGruppo(G(1, {F(1, "A"), F(2, "B")}));
    t.SetFont(minuscolo);
    // The measured height of 0 is raised to 1, since rows without height could not be told apart
    // by a y coordinate.
    EXPECT_EQ(h(), 1);
    // Two fields of one pixel and the one-pixel gap, 2 * 1 + 1.
    EXPECT_EQ(PctGruppo().height(), 3);
    // The mouse and the keys still find the rows.
    ClicMargine(2);
    EXPECT_EQ(v.IndiceSelezionato(), 2);
    // With rows one pixel tall, y = 0 lies in the first row, and rows count from 1.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(10, 0));
    EXPECT_EQ(v.IndiceSelezionato(), 1);
}

TEST_F(Aspetto, FuoriDalLoroCampoIValoriSonoRifiutati) {
    // One spy for each property tested below, in place before the refused calls, so a signal sent
    // ahead of the range check would be counted.
    QSignalSpy avvisi[] = {
        QSignalSpy(&t, &Teliera::AppearanceChanged), QSignalSpy(&t, &Teliera::BackColorChanged),
        QSignalSpy(&t, &Teliera::BorderStyleChanged), QSignalSpy(&t, &Teliera::ForeColorChanged)};
    EXPECT_THROW(t.SetAppearance(2), Errore);
    EXPECT_THROW(t.SetAppearance(-1), Errore);
    EXPECT_THROW(t.SetBorderStyle(7), Errore);
    // The first number past the 24-bit colours, which end at 0xFFFFFF.
    EXPECT_THROW(t.SetBackColor(0x01000000), Errore);
    // With the high bit set, the low part is read as a system colour's index: 0x19 is 25.
    EXPECT_THROW(t.SetBackColor(0x80000019), Errore) << "no system colour 25";
    EXPECT_THROW(t.SetForeColor(0xFFFFFFFF), Errore);
    // A refused value leaves the former one in place, so the check has to come before any
    // assignment.
    EXPECT_EQ(t.Appearance(), 1);
    EXPECT_EQ(t.BorderStyle(), 1);
    EXPECT_EQ(t.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(t.ForeColor(), 0u);
    for (const QSignalSpy& s : avvisi)
        EXPECT_EQ(s.count(), 0);
    // Nothing is redrawn either: the refusal happens before any effect on the canvas.
    EXPECT_EQ(update.count(), 0);
}

TEST_F(Aspetto, IlBordoSegueAppearanceEBorderStyle) {
    // Appearance picks the frame's look and BorderStyle whether it shows; the steps cross the two
    // to show that they are independent.
    t.SetAppearance(0);
    EXPECT_EQ(Cornice().frameStyle(), QFrame::Box | QFrame::Plain);
    EXPECT_EQ(Cornice().lineWidth(), 1);
    t.SetBorderStyle(0);
    EXPECT_TRUE(Cornice().isHidden());
    t.SetAppearance(1);
    EXPECT_TRUE(Cornice().isHidden()) << "no border, whatever its look";
    // The look chosen while the border was hidden is the one that appears when it returns, so
    // Appearance must not be ignored in the meantime.
    t.SetBorderStyle(1);
    EXPECT_EQ(Cornice().frameStyle(), QFrame::WinPanel | QFrame::Sunken);
    // Qt delays the resize event of a hidden widget until it is shown, so the frame's geometry is
    // checked only after show().
    t.resize(300, 200);
    t.show();
    EXPECT_EQ(Cornice().geometry(), QRect(0, 0, 300, 200));
    // The frame covers the whole control, so without this attribute it would take the clicks meant
    // for the widgets under it.
    EXPECT_TRUE(Cornice().testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Aspetto, BackColorRidipingeEForeColorAspettaIlProssimoDisegno) {
    t.SetGruppo(G(1, {F(1, "A"), G(3, {F(2, "B")})}));
    Apri(1);
    QSignalSpy cambiato(&t, &Teliera::BackColorChanged);
    update.clear();
    // Colours keep blue in the highest byte and red in the lowest, the reverse of QRgb: 0x80FFFF
    // splits into 80, FF, FF for blue, green and red.
    const uint32_t giallino = 0x80FFFF; // red 255, green 255, blue 128
    t.SetBackColor(giallino);
    EXPECT_EQ(t.BackColor(), giallino);
    EXPECT_EQ(cambiato.count(), 1);
    EXPECT_EQ(update.count(), 1) << "the note is redrawn";
    EXPECT_EQ(Pixel(Vuoto()), QColor(255, 255, 128));
    EXPECT_EQ(PctEdit().palette().color(QPalette::Window), QColor(255, 255, 128));
    QImage superficie(t.size(), QImage::Format_RGB32);
    // The canvas is hidden for the render, otherwise it would cover the centre pixel and the test
    // would read its colour and not that of the control behind it.
    t.findChild<PctDraw*>("PctDraw")->hide();
    t.render(&superficie);
    EXPECT_EQ(superficie.pixelColor(t.width() / 2, t.height() / 2), QColor(255, 255, 128))
        << "the control's own surface";
    t.findChild<PctDraw*>("PctDraw")->show();

    update.clear();
    t.SetForeColor(0x0000FF);
    EXPECT_EQ(t.ForeColor(), 0x0000FFu);
    // Unlike BackColor, the new text colour only waits: drawings already made keep theirs.
    EXPECT_EQ(update.count(), 0);
    EXPECT_EQ(Testo("1A").colour, QColor(Qt::black).rgba()) << "nothing redrawn yet";
    // Setting the same note again forces a redraw, and the text then picks up red, 0x0000FF with
    // red in the low byte.
    t.SetGruppo(t.GruppoNota());
    EXPECT_EQ(Testo("1A").colour, QColor(Qt::red).rgba());
}

TEST_F(Aspetto, UnColoreDiSistemaRestaUnNumero) {
    // The high bit marks a system colour and 0x0F, 15, is its index, drawn here with the palette's
    // Button colour.
    const uint32_t facciaPulsanti = 0x8000000F;
    const QColor atteso = QApplication::palette(&t).color(QPalette::Button);
    // If the palette's button were white, the pixel check below would also pass with the default
    // background and prove nothing.
    ASSERT_NE(atteso, QColor(Qt::white));
    // Set by name, so the value also has to survive the trip through QVariant as an unsigned
    // number above the signed range.
    t.setProperty("BackColor", facciaPulsanti);
    EXPECT_EQ(t.BackColor(), facciaPulsanti);
    EXPECT_EQ(t.property("BackColor").toUInt(), facciaPulsanti);
    EXPECT_EQ(Pixel(Vuoto()), atteso);
    MemoryPropertyBag bag;
    t.WriteProperties(bag);
    // The number is stored as given; saving the resolved colour would tie the file to the palette
    // of the moment.
    EXPECT_EQ(bag.Valori().value("BackColor").toUInt(), facciaPulsanti);

    // A new palette gives the system colour its new look; the number stays.
    const QPalette prima = QApplication::palette();
    QPalette rossa = prima;
    rossa.setColor(QPalette::Button, Qt::red);
    QApplication::setPalette(rossa);
    // The palette change travels as a posted event and no event loop runs here, so it is delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    // The colour is kept aside and checked only after the application's palette is back, so the
    // other tests in the process find it unchanged.
    const QColor dopo = Canvas().BackColor();
    QApplication::setPalette(prima);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    EXPECT_EQ(dopo, QColor(Qt::red));
    EXPECT_EQ(t.BackColor(), facciaPulsanti);
}

TEST_F(Aspetto, LeMisureDelDisegnoSeguonoIPuntiPerPollice) {
    auto schermo = std::make_shared<Ambiente>();
    // Set before the control is built, because the design measures are scaled for the screen it is
    // given.
    schermo->SetPuntiPerPollice(144);
    Teliera grande(nullptr, schermo);
    // 144 is one and a half times 96, so each a144 is a96 times 1.5, with halves rounded up: 13
    // gives 19.5 and then 20, 57 gives 85.5 and then 86.
    const struct {
        const char* nome;
        QRect a96, a144;
    } casi[] = {
        {"PctGruppo", {48, 92, 230, 50}, {72, 138, 345, 75}},
        {"LblPreRipetizione", {0, 0, 6, 13}, {0, 0, 9, 20}},
        {"TxtRipetizione", {16, 0, 46, 24}, {24, 0, 69, 36}},
        {"TxtDescrizione", {0, 24, 228, 24}, {0, 36, 342, 36}},
        {"TbGruppo", {182, 0, 46, 22}, {273, 0, 69, 33}},
        {"TxtFilo", {0, 0, 57, 24}, {0, 0, 86, 36}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Parte(c.nome).geometry(), c.a96);
        EXPECT_EQ(grande.findChild<QWidget*>(c.nome)->geometry(), c.a144);
    }
    EXPECT_EQ(grande.findChild<QWidget*>("PctEdit")->height(), 36);
    // The panel sizes that follow a font are measured on the screen, not scaled again.
    grande.SetFont(Mono(12));
    // Only the font's own height counts, and the gap stays one pixel, while the width below keeps
    // its scaled design value of 345, 230 * 1.5.
    EXPECT_EQ(grande.findChild<QWidget*>("PctGruppo")->height(), 2 * Altezza(Mono(12)) + 1);
    EXPECT_EQ(grande.findChild<QWidget*>("PctGruppo")->width(), 345);
}

TEST_F(Aspetto, FuoriDalModoUtenteIlFontMostraLaGrigliaVuota) {
    t.SetGruppo(G(1, {F(1, "A"), F(2, "B")}));
    t.SetUserMode(false);
    update.clear();
    t.SetFont(Mono(24));
    const int lato = Altezza(Mono(24));
    EXPECT_EQ(h(), lato);
    // The note is still set, but outside user mode its labels are left out of the drawing and only
    // the grid is made.
    EXPECT_TRUE(Testi().empty());
    EXPECT_EQ(update.count(), 0) << "nothing of the note is drawn";
    const auto linee = Ops(DrawOp::Kind::Line);
    // The two lines after this index the list directly, so a shorter one must stop the test.
    ASSERT_GE(linee.size(), 2u);
    // The first grid line is one new row height down and the next one two, so the grid already has
    // the new font's measure.
    EXPECT_EQ(linee[0].y1, lato);
    EXPECT_EQ(linee[1].y1, 2 * lato);
}

TEST_F(Aspetto, AndataERitornoInUnFileDiImpostazioni) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath("teliera.ini");
    // Each style differs from the default except underline, so the file shows both a true and a
    // false flag.
    QFont font = Mono(14);
    font.setBold(true);
    font.setItalic(true);
    font.setStrikeOut(true);
    t.SetAppearance(0);
    t.SetBackColor(0x80FFFF);
    t.SetBorderStyle(0);
    t.SetFont(font);
    t.SetForeColor(0x800000);
    {
        QSettings impostazioni(file, QSettings::IniFormat);
        impostazioni.beginGroup("Teliera1");
        SettingsPropertyBag bag(impostazioni);
        t.WriteProperties(bag);
    }
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(letto.readAll());
    // Colours are stored in decimal: 0x80FFFF is 8454143 and 0x800000 is 8388608. The INI format
    // writes the slash of a nested key as a backslash, hence Font\Name.
    for (const char* riga :
         {"Appearance=0", "BackColor=8454143", "BorderStyle=0", "Font\\Name=Liberation Mono",
          "Font\\Size=14", "Font\\Bold=true", "Font\\Italic=true", "Font\\Underline=false",
          "Font\\Strikethrough=true", "Font\\Weight=700", "Font\\Charset=0", "ForeColor=8388608"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(riga))) << riga << "\n"
                                                               << testo.toStdString();

    // A second control with an environment of its own, so the values can have reached it only
    // through the file.
    auto ambiente2 = std::make_shared<Ambiente>();
    Teliera altro(nullptr, ambiente2);
    {
        QSettings impostazioni(file, QSettings::IniFormat);
        impostazioni.beginGroup("Teliera1");
        altro.ReadProperties(SettingsPropertyBag(impostazioni));
    }
    EXPECT_EQ(altro.Appearance(), 0);
    EXPECT_EQ(altro.BackColor(), 0x80FFFFu);
    EXPECT_EQ(altro.BorderStyle(), 0);
    EXPECT_EQ(altro.ForeColor(), 0x800000u);
    EXPECT_EQ(altro.Font(), font);
    // The font read back also reaches the layout: rows are measured again as they are after
    // SetFont.
    EXPECT_EQ(altro.Vista().AltezzaRiga(), Altezza(font));

    // Back at the defaults, saving leaves the file without the keys.
    altro.ReadProperties(MemoryPropertyBag());
    {
        QSettings impostazioni(file, QSettings::IniFormat);
        impostazioni.beginGroup("Teliera1");
        SettingsPropertyBag bag(impostazioni);
        altro.WriteProperties(bag);
        // Keys saved earlier are removed when their value is the default again. If they were
        // merely skipped, the old values would come back at the next load.
        EXPECT_TRUE(impostazioni.allKeys().isEmpty())
            << impostazioni.allKeys().join(' ').toStdString();
    }
}

TEST_F(Aspetto, UnFileDiImpostazioniNonScrivibileSollevaErrore) {
    QSettings impostazioni(QStringLiteral("/proc/teliera.ini"), QSettings::IniFormat);
    SettingsPropertyBag bag(impostazioni);
    // A value off its default is needed, otherwise there would be nothing to write and the file
    // would never be tried.
    t.SetBorderStyle(0);
    // This first write does not fail, since QSettings keeps the values in memory until it syncs;
    // the error shows only after sync().
    t.WriteProperties(bag);
    impostazioni.sync();
    ASSERT_EQ(impostazioni.status(), QSettings::AccessError);
    // Once the settings report an error, the bag refuses to write and also to read, so a failed
    // store cannot pass for one full of defaults.
    EXPECT_THROW(t.WriteProperties(bag), Errore);
    EXPECT_THROW(t.ReadProperties(bag), Errore);
}

TEST_F(Aspetto, UnValoreSalvatoNonValidoPrendeIlPredefinito) {
    MemoryPropertyBag bag;
    // A good value among bad ones, to show that each property is judged on its own and that one
    // refusal does not stop the reading.
    bag.Imposta("Appearance", 0);
    bag.Imposta("BackColor", "rosso");
    bag.Imposta("BorderStyle", 7);
    // The name is good and only the size is not, yet the whole font falls back: attributes are not
    // taken in part.
    bag.Imposta("Font", QVariantMap{{"Name", "Liberation Mono"}, {"Size", "grande"}});
    // A number written as text is accepted, as INI files give back strings.
    bag.Imposta("ForeColor", "255");
    Avvisi avvisi;
    t.ReadProperties(bag);
    EXPECT_EQ(t.Appearance(), 0);
    EXPECT_EQ(t.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(t.BorderStyle(), 1);
    EXPECT_EQ(t.Font(), QApplication::font());
    EXPECT_EQ(t.ForeColor(), 255u);
    // Three bad values, one warning each, in the order the keys are read. The assertion stops the
    // test before the list is indexed past its end.
    ASSERT_EQ(avvisi.testi.size(), 3) << avvisi.testi.join('\n').toStdString();
    EXPECT_TRUE(avvisi.testi[0].contains("BackColor"));
    EXPECT_TRUE(avvisi.testi[1].contains("BorderStyle"));
    EXPECT_TRUE(avvisi.testi[2].contains("Font"));

    // Font attributes as a person may write them by hand, over the ambient font.
    const struct {
        // Valid rows must also differ from the ambient font, because the last check takes any
        // difference as proof of acceptance. " 9.5 " passes despite its blanks, while a weight of
        // 1001, a charset of 300 and a blank name are refused.
        QVariant attributi;
        bool valido;
    } casi[] = {
        {QVariantMap{{"Bold", "-1"}}, true},
        {QVariantMap{{"Bold", "forse"}}, false},
        {QVariantMap{{"Size", "0"}}, false},
        {QVariantMap{{"Size", " 9.5 "}}, true},
        {QVariantMap{{"Weight", "1001"}}, false},
        {QVariantMap{{"Name", " "}}, false},
        {QVariantMap{{"Charset", "300"}}, false},
        {QVariantMap{{"Italic", "1"}}, true},
        {QString("Arial"), false},
    };
    for (const auto& c : casi) {
        // The plain string "Arial" is no map, so its trace comes out empty.
        SCOPED_TRACE(c.attributi.toMap().keys().join(',').toStdString());
        // The other four keys are absent and take their defaults silently, so a warning can only
        // come from the font.
        MemoryPropertyBag font;
        font.Imposta("Font", c.attributi);
        avvisi.testi.clear();
        t.ReadProperties(font);
        EXPECT_EQ(avvisi.testi.size(), c.valido ? 0 : 1);
        EXPECT_EQ(t.Font() != QApplication::font(), c.valido);
    }
}

} // namespace
