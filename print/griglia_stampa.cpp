#include <teliera/errore.h>
#include <teliera/stampa.h>

#include <cmath>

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
    for (long k = 0;; ++k) {
        const float y = Y1 + static_cast<float>(k) * Passo;
        if (y > Y2)
            break;
        Dest.Line(0, y, larghezza, y, colore);
    }
    for (long k = 0;; ++k) {
        const float x = static_cast<float>(k) * Passo;
        if (x > larghezza)
            break;
        Dest.Line(x, Y1, x, Y2, colore);
    }
}

} // namespace teliera
