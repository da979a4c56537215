// The Designer plugin: its widget box entry, the control it creates in design mode, a form
// editor that edits the control's appearance, saves the form and reads it back, and a form
// loaded at run time.

#include "senza_schermo.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The test does not link the control: the plugin brings its own, so the widget is reached by
// its class name and its properties, as Designer reaches it.
constexpr const char* Classe = "teliera::Teliera";

// A plain QWidget holding one control, named "teliera" so that the tests can find it. The
// customwidgets part tells a form reader the base class and header of a class it does not know. No
// property of the control is set here, so those found in a saved form come from the edits made in
// the test.
const QString FormVuota = QStringLiteral(R"(<ui version="4.0"><class>Form</class>
 <widget class="QWidget" name="Form"><widget class="teliera::Teliera" name="teliera"/></widget>
 <customwidgets><customwidget><class>teliera::Teliera</class><extends>QWidget</extends>
  <header>teliera/control.h</header></customwidget></customwidgets></ui>)");

// The static loader loads the library on the first call, and later calls return the same instance.
// The result is null when the library does not load or its root object lacks the interface, so
// callers check it.
QDesignerCustomWidgetInterface* Plugin() {
    static QPluginLoader loader(QStringLiteral(PLUGIN_TELIERA));
    return qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
}

/// The plugin as Designer has it, initialised.
QDesignerCustomWidgetInterface* PluginInDesigner() {
    QDesignerCustomWidgetInterface* plugin = Plugin();
    // Initialised once at most, because the object is shared by the whole process. A null plugin
    // is passed on for the caller's assertion to report.
    if (plugin && !plugin->isInitialized())
        plugin->initialize(nullptr);
    return plugin;
}

// First, as the plugin is one object in the process and Designer has not initialised it yet:
// QUiLoader creates the control through the plugin too, for a host that runs the form.
TEST(PluginDesigner, AFormLoadedAtRunTimeHasTheControlInUserMode) {
    QUiLoader loader;
    // Leaves the folder added next as the only one searched, so a copy of the plugin installed
    // elsewhere cannot be picked up instead.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(CARTELLA_PLUGIN "/designer"));
    QByteArray ui = FormVuota.toUtf8();
    // QBuffer keeps a pointer to the array and does not copy it, so the array has to outlive the
    // load.
    QBuffer file(&ui);
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    QWidget* w = form->findChild<QWidget*>(QStringLiteral("teliera"));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), Classe);
    // The opposite of what the same property gives once the plugin is initialised, which is why
    // this test depends on running before those that call PluginInDesigner.
    EXPECT_TRUE(w->property("UserMode").toBool());
}

TEST(PluginDesigner, TheWidgetBoxEntryNamesTheControlItsGroupAndHeader) {
    QDesignerCustomWidgetInterface* plugin = Plugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), Classe);
    EXPECT_EQ(plugin->group(), "Teliera");
    EXPECT_EQ(plugin->includeFile(), "teliera/control.h");
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->icon().isNull());
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("class=\"teliera::Teliera\"")));
}

TEST(PluginDesigner, CreatesTheControlInDesignModeWithItsAppearanceProperties) {
    QDesignerCustomWidgetInterface* plugin = PluginInDesigner();
    ASSERT_NE(plugin, nullptr);
    // Created without a parent, so the unique_ptr is the sole owner.
    std::unique_ptr<QWidget> w(plugin->createWidget(nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), Classe);
    EXPECT_FALSE(w->property("UserMode").toBool());

    // Its face is the empty grid down to the bottom, with no text.
    w->resize(400, 240);
    // grab() renders the widget without it being shown.
    const QImage faccia = w->grab().toImage();
    const QColor griglia(244, 244, 244);
    int lineeInBasso = 0;
    bool scuro = false;
    // The inset keeps the outer edges out of the scan: at 400 by 240 it covers x from 4 to 375 and
    // y from 4 to 215.
    for (int y = 4; y < faccia.height() - 24; ++y)
        for (int x = 4; x < faccia.width() - 24; ++x) {
            const QColor c = faccia.pixelColor(x, y);
            // Adds 1 for each pixel of exactly the grid colour in the lower half, so a grid that
            // stopped halfway down would leave the count at 0.
            lineeInBasso += y > faccia.height() / 2 && c == griglia;
            // Stays true once a dark pixel is met. The grid's own lightness is 244, well above the
            // limit of 200.
            scuro = scuro || c.lightness() < 200;
        }
    EXPECT_GT(lineeInBasso, 0);
    EXPECT_FALSE(scuro);

    struct Caso {
        const char* nome;
        QVariant valore;
    };
    // The colours are held as quint32 because 0x80000008 does not fit in a signed 32-bit int.
    const Caso casi[] = {
        {"Appearance", 0},
        {"BorderStyle", 0},
        {"BackColor", QVariant::fromValue(quint32(0x00336699))},
        {"ForeColor", QVariant::fromValue(quint32(0x80000008))},
        {"Font", QFont(QStringLiteral("DejaVu Serif"), 15)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // setProperty returns false for a name the class does not declare, so this also proves the
        // property exists. Reading it back then shows that the setter kept the value.
        EXPECT_TRUE(w->setProperty(c.nome, c.valore));
        EXPECT_EQ(w->property(c.nome), c.valore);
    }
}

TEST(PluginDesigner, AValueTheControlRefusesLeavesThePropertyAndDesignerRunning) {
    QDesignerCustomWidgetInterface* plugin = PluginInDesigner();
    ASSERT_NE(plugin, nullptr);
    std::unique_ptr<QWidget> w(plugin->createWidget(nullptr));
    const struct {
        const char* nome;
        // 0x01000000 is one more than 0x00FFFFFF, the largest 24-bit value.
        QVariant valore;
    } casi[] = {{"Appearance", 2}, {"BorderStyle", -1}, {"BackColor", 0x01000000u}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QVariant prima = w->property(c.nome);
        // The result is not checked, as Qt can report success even when the setter keeps the old
        // value. What counts is the property read afterwards.
        w->setProperty(c.nome, c.valore);
        EXPECT_EQ(w->property(c.nome), prima);
    }
}

// One form editor for the suite: Designer's own widget database, property sheets and writer.
class FormDesigner : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before the editor is created and its plugins are initialised, as Designer
        // looks in the "designer" subfolder of the library paths. That is why this path lacks the
        // subfolder that QUiLoader is given in full.
        QCoreApplication::addLibraryPath(QStringLiteral(CARTELLA_PLUGIN));
        core_ = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializePlugins(core_);
        // Owned by the editor through its parent argument, so no pointer is kept.
        new QDesignerIntegration(core_, core_);
    }

    static std::unique_ptr<QDesignerFormWindowInterface> Form(const QString& ui) {
        // The form window has no parent, so the caller owns it; the editor core behind it is
        // shared by the suite.
        std::unique_ptr<QDesignerFormWindowInterface> fw(
            core_->formWindowManager()->createFormWindow(nullptr));
        fw->setContents(ui);
        return fw;
    }

    // The pointer belongs to the form and is valid only as long as the form window lives.
    static QWidget* Controllo(QDesignerFormWindowInterface& fw) {
        return fw.mainContainer()->findChild<QWidget*>(QStringLiteral("teliera"));
    }

    // The sheet is Designer's own view of the widget's properties, with visible and changed flags
    // that the widget itself does not have.
    static QDesignerPropertySheetExtension* Foglio(QWidget* w) {
        return qt_extension<QDesignerPropertySheetExtension*>(core_->extensionManager(), w);
    }

    // Null until SetUpTestSuite has run, then shared by the tests of this fixture.
    static inline QDesignerFormEditorInterface* core_ = nullptr;
};

TEST_F(FormDesigner, TheWidgetBoxListsTheControlUnderTeliera) {
    QDesignerWidgetDataBaseInterface* db = core_->widgetDataBase();
    // A negative index means the class is unknown. The entry is there only if the editor found and
    // loaded the plugin during suite setup.
    const int i = db->indexOfClassName(Classe);
    ASSERT_GE(i, 0);
    EXPECT_EQ(db->item(i)->group(), "Teliera");
    EXPECT_EQ(db->item(i)->includeFile(), "teliera/control.h");
    EXPECT_TRUE(db->item(i)->isCustom());
}

TEST_F(FormDesigner, ThePropertyEditorShowsTheAppearanceAndHidesTheAmbientUserMode) {
    auto fw = Form(FormVuota);
    QWidget* w = Controllo(*fw);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->property("UserMode").toBool());
    QDesignerPropertySheetExtension* foglio = Foglio(w);
    for (const char* nome : {"Appearance", "BackColor", "BorderStyle", "Font", "ForeColor"}) {
        SCOPED_TRACE(nome);
        const int i = foglio->indexOf(nome);
        ASSERT_GE(i, 0);
        EXPECT_TRUE(foglio->isVisible(i));
        EXPECT_TRUE(foglio->property(i).isValid());
    }
    for (const char* nome : {"UserMode", "XML", "NODUX", "ID"}) {
        SCOPED_TRACE(nome);
        const int i = foglio->indexOf(nome);
        // A property may be absent from the sheet or present but hidden. The index is tested
        // first, so isVisible is not asked about a negative one.
        EXPECT_TRUE(i < 0 || !foglio->isVisible(i));
    }
}

TEST_F(FormDesigner, TheAppearanceEditedIsSavedInTheFormAndReadBack) {
    auto fw = Form(FormVuota);
    QDesignerPropertySheetExtension* foglio = Foglio(Controllo(*fw));
    const QFont font(QStringLiteral("DejaVu Serif"), 15);
    const struct {
        const char* nome;
        QVariant valore;
    } casi[] = {
        {"Appearance", 0},
        {"BorderStyle", 0},
        {"BackColor", QVariant::fromValue(quint32(0x00336699))},
        {"ForeColor", QVariant::fromValue(quint32(0x80000008))},
        {"Font", font},
    };
    for (const auto& c : casi) {
        const int i = foglio->indexOf(c.nome);
        foglio->setProperty(i, c.valore);
        // Designer writes only the properties marked as changed, so without this flag the saved
        // form would leave the edits out.
        foglio->setChanged(i, true);
    }
    const QString ui = fw->contents();
    EXPECT_FALSE(ui.contains(QStringLiteral("UserMode")));

    // A second form window built from the saved text alone, so the values checked below cannot
    // come from the first one.
    auto riletta = Form(ui);
    QWidget* w = Controllo(*riletta);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->property("UserMode").toBool());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(ui.contains(QStringLiteral("name=\"%1\"").arg(c.nome))) << ui.toStdString();
        // Comparing with a string_view compares the characters, not the pointers. Fonts are
        // compared by family; the other values as 64-bit integers, since their integer type may
        // differ after the round trip and 0x80000008 has to stay positive.
        if (c.nome == std::string_view("Font"))
            EXPECT_EQ(w->property(c.nome).value<QFont>().family(), font.family());
        else
            EXPECT_EQ(w->property(c.nome).toLongLong(), c.valore.toLongLong());
    }
}

} // namespace

int main(int argc, char** argv) {
    // Comes before QApplication, whose constructor settles the platform Qt runs on.
    test::PreparaSenzaSchermo();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
