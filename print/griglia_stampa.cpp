#include <teliera/errore.h>
#include <teliera/stampa.h>

namespace teliera {

namespace {

// More lines than this is a step too small for any real surface, not squared paper.
constexpr double LineeMassime = 1e6;

} // namespace

void DisegnaGrigliaStampa(Surface& Dest, float Y1, float Y2, float Passo) {
    Colore colore = 0;
    if (dynamic_cast<PictureBox*>(&Dest))
        colore = 0xF4F4F4;
    else if (dynamic_cast<Printer*>(&Dest))
        colore = 0x606060;
    // A step of 0 would never end; Y2 < Y1 would draw the verticals upwards over the host's
    // own drawing above Y1.
    if (!(Passo > 0) || !(Y2 >= Y1))
        return;
    const float larghezza = Dest.ScaleWidth();
    if ((Y2 - Y1) / Passo > LineeMassime || larghezza / Passo > LineeMassime)
        throw Errore("Griglia di stampa troppo fitta: passo " + std::to_string(Passo));
    // Lines are counted: far down a surface y + Passo can equal y in single precision.
    const auto x = [&](long k) { return static_cast<float>(k) * Passo; };
    const auto y = [&](long k) { return Y1 + static_cast<float>(k) * Passo; };
    long colonne = larghezza >= 0 ? 0 : -1;
    while (x(colonne + 1) <= larghezza)
        ++colonne;
    long righe = 0;
    while (y(righe + 1) <= Y2)
        ++righe;
    // On a page the squares end with the last whole one at the bottom and right edges.
    const bool pagina = dynamic_cast<Printer*>(&Dest) != nullptr;
    const float fineX = pagina && colonne >= 0 ? x(colonne) : larghezza;
    const float fineY = pagina ? y(righe) : Y2;
    for (long k = 0; k <= righe; ++k)
        Dest.Line(0, y(k), fineX, y(k), colore);
    for (long k = 0; k <= colonne; ++k)
        Dest.Line(x(k), Y1, x(k), fineY, colore);
}

} // namespace teliera
