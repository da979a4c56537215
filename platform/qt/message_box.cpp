#include <teliera/message_box.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace teliera {

FuocoRipreso::FuocoRipreso() : fuoco_(QApplication::focusWidget()) {}

FuocoRipreso::~FuocoRipreso() {
    if (!fuoco_)
        return;
    QWidget* finestra = fuoco_->window();
    if (!finestra->isVisible())
        return;
    // Asked of the window system, and told to Qt at once: the keys typed next must find it.
    finestra->activateWindow();
    QApplication::setActiveWindow(finestra);
    if (fuoco_->isVisible() && fuoco_->isEnabled())
        fuoco_->setFocus(Qt::ActiveWindowFocusReason);
}

MessageBox MessageBoxQt(QWidget* parent) {
    // The box must not outlive a parent that is gone: it then stands over the application.
    return [padre = QPointer<QWidget>(parent)](const Messaggio& m) {
        const FuocoRipreso fuoco;
        QMessageBox box(m.Icona, m.Title, m.Prompt, QMessageBox::Ok, padre.data());
        box.exec();
    };
}

RegistroMessaggi::RegistroMessaggi() : stato_(std::make_shared<Registro>()) {}

MessageBox RegistroMessaggi::Seam() const {
    return [stato = stato_](const Messaggio& m) {
        stato->messaggi.push_back(m);
        if (stato->alMostrare)
            stato->alMostrare(m);
    };
}

} // namespace teliera
