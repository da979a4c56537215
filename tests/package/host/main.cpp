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
    std::cout << nota->ToNODUX() << '\n';
}
