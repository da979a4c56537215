// The message-box seam: Qt's modal box shows what it is given; the recorder keeps it.

#include <teliera/message_box.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace teliera;

namespace {

TEST(MessageBoxSeam, QtMostraTestoIconaETitoloConOk) {
    QWidget padre;
    Messaggio visto;
    QMessageBox::StandardButtons pulsanti;
    // The box is modal: look at it and close it from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the lambda, not the test.
        ASSERT_NE(box, nullptr);
        visto = {box->text(), box->icon(), box->windowTitle()};
        pulsanti = box->standardButtons();
        EXPECT_EQ(box->parentWidget(), &padre);
        // The click ends the box's event loop; without it the call below would not return.
        box->button(QMessageBox::Ok)->click();
    });
    // This call blocks until the box is closed, which is why the timer has to be queued before it.
    MessageBoxQt (&padre)({"Selezione non valida", QMessageBox::Warning, "Raggruppamento fili"});
    EXPECT_EQ(visto,
              (Messaggio{"Selezione non valida", QMessageBox::Warning, "Raggruppamento fili"}));
    EXPECT_EQ(pulsanti, QMessageBox::Ok);
}

TEST(MessageBoxSeam, RegistroCondivisoTraLeCopieConHookMentreMostra) {
    RegistroMessaggi registro;
    // The copy is taken before the hook is set and before anything is shown, so whatever it
    // reports later must come from state shared with the original.
    const RegistroMessaggi copia = registro;
    std::vector<QString> durante;
    registro.SetAlMostrare([&](const Messaggio& m) {
        // The count is read through the copy while the message is being shown: "uno 1" means that
        // the first message was already stored.
        durante.push_back(m.Prompt + " " + QString::number(copia.Messaggi().size()));
    });
    const MessageBox seam = copia.Seam();
    seam({"uno", QMessageBox::Critical, {}});
    seam({"due", QMessageBox::Information, "t"});
    ASSERT_EQ(registro.Messaggi().size(), 2u);
    EXPECT_EQ(registro.Messaggi()[1], (Messaggio{"due", QMessageBox::Information, "t"}));
    EXPECT_EQ(durante, (std::vector<QString>{"uno 1", "due 2"})) << "recorded before the hook";
    registro.Svuota();
    EXPECT_TRUE(copia.Messaggi().empty());
}

} // namespace
