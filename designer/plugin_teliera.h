#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace teliera {

/// The Teliera control as Qt Designer sees it: a widget of the "Teliera" group that Designer
/// creates in design mode, so that the form shows the empty grid while the host that runs the
/// form gets the control in user mode.
class PluginTeliera : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    /// A plugin not yet initialised by Designer.
    explicit PluginTeliera(QObject* parent = nullptr);

    /// The class name, teliera::Teliera.
    QString name() const override;
    /// The widget box group, "Teliera".
    QString group() const override;
    /// One line about the control.
    QString toolTip() const override;
    /// A few lines about the control.
    QString whatsThis() const override;
    /// The header a host includes, <teliera/control.h>.
    QString includeFile() const override;
    /// The control's icon in the widget box.
    QIcon icon() const override;
    /// The control holds no child widgets of the form.
    bool isContainer() const override;
    /// In Designer, a control in design mode (its own environment with the user mode false)
    /// showing the empty grid; for a form loaded at run time, a control in user mode.
    QWidget* createWidget(QWidget* parent) override;
    /// Whether Designer has called initialize.
    bool isInitialized() const override;
    /// Marks the plugin as running in Designer; the control needs nothing of Designer's core.
    void initialize(QDesignerFormEditorInterface* core) override;
    /// The widget box entry: the object name and the size a new control takes on the form.
    QString domXml() const override;

private:
    bool initialized_ = false;
};

} // namespace teliera
