// A host that links the control and loads a form made in Designer at run time: the widget that
// QUiLoader makes through the plugin is the host's own class, one metaobject for both, and a
// value in the form that the control refuses loads the form all the same.

#include <teliera/control.h>

#include <QBuffer>
#include <QSignalSpy>
#include <QUiLoader>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList avvisi;

void Raccogli(QtMsgType tipo, const QMessageLogContext& c, const QString& testo) {
    if (tipo == QtWarningMsg && QLatin1String(c.category) == QLatin1String("teliera.control"))
        avvisi << testo;
}

/// The form of a host: the control with `proprieta` set as Designer writes them.
std::unique_ptr<QWidget> Carica(const QString& proprieta) {
    QByteArray ui = QStringLiteral(R"(<ui version="4.0"><class>Form</class>
 <widget class="QWidget" name="Form"><widget class="teliera::Teliera" name="teliera">%1</widget>
 </widget><customwidgets><customwidget><class>teliera::Teliera</class><extends>QWidget</extends>
  <header>teliera/control.h</header></customwidget></customwidgets></ui>)")
                        .arg(proprieta)
                        .toUtf8();
    QBuffer file(&ui);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(CARTELLA_PLUGIN "/designer"));
    std::unique_ptr<QWidget> form(loader.load(&file));
    EXPECT_NE(form, nullptr) << loader.errorString().toStdString();
    return form;
}

QString Numero(const char* nome, int valore) {
    return QStringLiteral(R"(<property name="%1" stdset="0"><number>%2</number></property>)")
        .arg(QLatin1String(nome))
        .arg(valore);
}

TEST(ModuloOspite, TheControlOfALoadedFormIsTheHostsClass) {
    std::unique_ptr<QWidget> form = Carica(Numero("BorderStyle", 0));
    ASSERT_NE(form, nullptr);
    auto* t = qobject_cast<teliera::Teliera*>(form->findChild<QWidget*>("teliera"));
    ASSERT_NE(t, nullptr) << "a second copy of the control's metaobject";
    EXPECT_EQ(t->metaObject(), &teliera::Teliera::staticMetaObject);
    EXPECT_EQ(t->BorderStyle(), 0);
    // Driven as the host drives its own: letters first, then the note, an Update for it.
    QSignalSpy update(t, &teliera::Teliera::Update);
    QSignalSpy commento(t, &teliera::Teliera::CommentoChanged);
    t->SetLettere({"A", "B"});
    t->SetXML(QStringLiteral("<Nota><Filo><CodiceFilato>A</CodiceFilato>"
                             "<NumeroFili>12</NumeroFili></Filo></Nota>"));
    EXPECT_EQ(t->NODUX(), "12A");
    EXPECT_EQ(update.count(), 1);
    t->SetCommento(QStringLiteral("ordito"));
    EXPECT_EQ(commento.count(), 1);
}

TEST(ModuloOspite, AFormWithAValueTheControlRefusesStillLoads) {
    avvisi.clear();
    const QtMessageHandler precedente = qInstallMessageHandler(&Raccogli);
    std::unique_ptr<QWidget> form;
    EXPECT_NO_THROW(form = Carica(Numero("BorderStyle", 7) + Numero("Appearance", 0)));
    qInstallMessageHandler(precedente);
    ASSERT_NE(form, nullptr);
    auto* t = qobject_cast<teliera::Teliera*>(form->findChild<QWidget*>("teliera"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->BorderStyle(), 1) << "its default kept";
    EXPECT_EQ(t->Appearance(), 0) << "the next property still read";
    ASSERT_EQ(avvisi.size(), 1);
    EXPECT_TRUE(avvisi[0].startsWith(QString::fromUtf8("Il valore 7 di BorderStyle è rifiutato")))
        << avvisi[0].toStdString();
}

} // namespace
