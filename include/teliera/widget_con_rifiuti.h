#pragma once

#include <teliera/control_export.h>

#include <QWidget>

namespace teliera {

/// A QWidget whose properties, written by name (QObject::setProperty, QMetaProperty::write, a
/// form that QUiLoader or Designer loads), may be refused: a writer that takes
/// EsitoScrittura() at its start and sets it to 0 makes that write return false, as a value
/// Qt cannot convert does. The base of the Teliera control; a host has no use for it.
class TELIERA_CONTROL_EXPORT WidgetConRifiuti : public QWidget {
public:
    using QWidget::QWidget;

    /// Keeps, for the writer that the meta-object system calls next, where Qt wants the
    /// outcome of a property write; every other call goes to QWidget as it is.
    int qt_metacall(QMetaObject::Call chiamata, int id, void** argomenti) override;

protected:
    /// Within a property writer called by name: the outcome that QMetaProperty::write returns
    /// (0 for a refusal), taken once; null when the writer was called otherwise.
    static int* EsitoScrittura();
};

} // namespace teliera
