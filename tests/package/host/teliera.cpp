/*
 * A control built in code takes a two-thread note; Update is connected before SetGruppo, so a
 * signal that call fires is counted in the printed line.
 */
#include <teliera/control.h>

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    teliera::Teliera teliera;
    int update = 0;
    QObject::connect(&teliera, &teliera::Teliera::Update, [&] { ++update; });
    auto nota = teliera::Gruppo::Nuovo();
    nota->AggiungiNuovoFilo(2, "A");
    nota->AggiungiNuovoFilo(3, "B");
    teliera.SetGruppo(nota);
    std::cout << teliera.NODUX().toStdString() << ' ' << teliera.Vista().ConteggioFili() << ' '
              << update << '\n';
}
