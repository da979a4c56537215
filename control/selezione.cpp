#include "selezione.h"

#include "operazioni.h"
#include "stato.h"

#include <teliera/il_draw.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>

#include <QWidget>

namespace teliera {

Selezione::Selezione(Stato& stato, PctDraw& canvas, const IlDraw& immagini,
                     const QWidget& pannelloFilo, Operazioni& operazioni)
    : s_(stato), canvas_(canvas), immagini_(immagini), pannelloFilo_(pannelloFilo),
      op_(operazioni) {}

void Selezione::Seleziona(int32_t indice) {
    const int32_t h = s_.AltezzaRiga;
    const int32_t vecchio = s_.IndiceSelezionato;
    // One pixel short of the row's grid lines, which survive.
    if (vecchio > 0)
        canvas_.Box(0, static_cast<float>(s_.TopRiga(vecchio) + 1),
                    static_cast<float>(immagini_.ImageWidth()),
                    static_cast<float>(s_.TopRiga(vecchio) + h - 1), canvas_.BackColor());
    if (!s_.RigaValida(indice))
        return;
    s_.IndiceSelezionato = indice;
    const double y = double(h - immagini_.ImageHeight()) / 2 + double(s_.TopRiga(indice));
    canvas_.PaintPicture(immagini_.ListImages(QStringLiteral("IND")), 1,
                         static_cast<float>(round32(y)));
    if (!pannelloFilo_.isHidden())
        op_.MostraPannelloFilo();
}

} // namespace teliera
