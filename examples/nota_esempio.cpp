// Builds a small warp note in code and prints its NODUX notation and its expansion.

#include <teliera/model.h>

#include <iostream>

int main() {
    using namespace teliera;

    GruppoPtr nota = Gruppo::Nuovo();
    nota->SetCommento("Ordito di prova");
    nota->AggiungiNuovoFilo(2, "A");

    GruppoPtr riga = Gruppo::Nuovo();
    riga->SetRipetizione(4);
    riga->AggiungiNuovoFilo(1, "B");
    riga->AggiungiNuovoFilo(1, "C");
    nota->AggiungiGruppo(riga);

    nota->AggiungiNuovoFilo(5, "D");

    std::cout << "NODUX:    " << nota->ToNODUX() << '\n';
    std::cout << "Sviluppo: " << nota->Sviluppo() << '\n';
    return 0;
}
