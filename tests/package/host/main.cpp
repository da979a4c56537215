#include <teliera/model.h>

#include <iostream>

int main() {
    auto nota = teliera::Gruppo::Nuovo();
    nota->AggiungiNuovoFilo(2, "A");
    auto g = teliera::Gruppo::Nuovo();
    g->SetRipetizione(4);
    g->AggiungiNuovoFilo(1, "B");
    g->AggiungiNuovoFilo(1, "C");
    nota->AggiungiGruppo(g);
    nota->AggiungiNuovoFilo(5, "D");
    // Through the XML and back, so the installed parser layer links too.
    std::cout << teliera::LeggiNota(nota->ToXML())->ToNODUX() << '\n';
}
