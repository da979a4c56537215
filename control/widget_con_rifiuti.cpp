#include <teliera/widget_con_rifiuti.h>

#include <utility>

namespace teliera {

namespace {

// Set on the way down a property write, taken by the writer the write reaches: the two run in
// the same thread, one within the other.
thread_local int* esitoScrittura = nullptr;

} // namespace

int WidgetConRifiuti::qt_metacall(QMetaObject::Call chiamata, int id, void** argomenti) {
    // Qt's write passes, third, the outcome it returns (-1 unless the writer changes it).
    if (chiamata == QMetaObject::WriteProperty)
        esitoScrittura = static_cast<int*>(argomenti[2]);
    return QWidget::qt_metacall(chiamata, id, argomenti);
}

int* WidgetConRifiuti::EsitoScrittura() {
    return std::exchange(esitoScrittura, nullptr);
}

} // namespace teliera
