#include <teliera/message_box.h>

#include <QPointer>
#include <QWidget>

namespace teliera {

MessageBox MessageBoxQt(QWidget* parent) {
    // The box must not outlive a parent that is gone: it then stands over the application.
    return [padre = QPointer<QWidget>(parent)](const Messaggio& m) {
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
