#include "plugin_teliera.h"

#include <teliera/control.h>

#include <QIcon>

#include <memory>

namespace teliera {

PluginTeliera::PluginTeliera(QObject* parent) : QObject(parent) {}

QString PluginTeliera::name() const {
    return QStringLiteral("teliera::Teliera");
}

QString PluginTeliera::group() const {
    return QStringLiteral("Teliera");
}

QString PluginTeliera::toolTip() const {
    return QStringLiteral("Teliera: editor of warping and weaving notes");
}

QString PluginTeliera::whatsThis() const {
    return QStringLiteral("Shows a warping or weaving note as rows of threads on a grid, with "
                          "brackets, repeat labels and descriptions, and edits it.");
}

QString PluginTeliera::includeFile() const {
    return QStringLiteral("teliera/control.h");
}

QIcon PluginTeliera::icon() const {
    return QIcon(QStringLiteral(":/teliera/teliera.png"));
}

bool PluginTeliera::isContainer() const {
    return false;
}

QWidget* PluginTeliera::createWidget(QWidget* parent) {
    // Designer initialises its plugins; a form loaded while a host runs (QUiLoader) does not,
    // and its control is in user mode as in any host.
    if (!initialized_)
        return new Teliera(parent);
    auto ambiente = std::make_shared<Ambiente>();
    ambiente->SetUserMode(false);
    auto* teliera = new Teliera(parent, ambiente);
    // The face of the control in design mode is the empty grid, which it draws when its font
    // is set, over its canvas. In design mode no redraw sizes the canvas: it takes the screen,
    // as a redraw would.
    if (auto* tela = teliera->findChild<QWidget*>(QStringLiteral("PctDraw")))
        tela->resize(ambiente->DimensioniSchermo());
    teliera->SetFont(teliera->Font());
    return teliera;
}

bool PluginTeliera::isInitialized() const {
    return initialized_;
}

void PluginTeliera::initialize(QDesignerFormEditorInterface*) {
    initialized_ = true;
}

QString PluginTeliera::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="teliera::Teliera" name="teliera">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>400</width><height>240</height></rect>
  </property>
 </widget>
</ui>
)");
}

} // namespace teliera
