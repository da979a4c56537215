// A host whose form, made in Designer, holds the control: it runs in user mode, with the
// appearance the form set.

#include "ui_modulo.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget form;
    Ui::Modulo ui;
    ui.setupUi(&form);
    auto nota = teliera::Gruppo::Nuovo();
    nota->AggiungiNuovoFilo(2, "A");
    ui.nota->SetGruppo(nota);
    std::cout << ui.nota->UserMode() << ' ' << ui.nota->BackColor() << ' ' << ui.nota->BorderStyle()
              << ' ' << ui.nota->Appearance() << ' ' << ui.nota->Font().pointSize() << ' '
              << ui.nota->Vista().ConteggioFili() << '\n';
}
