#include "selezione.h"

#include "operazioni.h"
#include "stato.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/il_draw.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>
#include <teliera/shape_raggruppa.h>

#include <algorithm>

namespace teliera {

namespace {

// First and last image rows that hold a painted pixel.
std::pair<int, int> RigheDipinte(const QImage& img) {
    int prima = img.height(), ultima = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) {
                prima = std::min(prima, y);
                ultima = y;
                break;
            }
    return {prima, ultima};
}

} // namespace

Selezione::Selezione(Stato& stato, PctDraw& canvas, const IlDraw& immagini,
                     ShapeRaggruppa& riquadro, Operazioni& operazioni)
    : s_(stato), canvas_(canvas), immagini_(immagini), riquadro_(riquadro), op_(operazioni),
      dipinte_(RigheDipinte(immagini.ListImages(QStringLiteral("IND")))) {}

void Selezione::Seleziona(int32_t indice) {
    const int64_t h = s_.AltezzaRigaSicura();
    const int64_t vecchio = s_.IndiceSelezionato;
    // One pixel short of the row's grid lines, which survive.
    if (vecchio > 0)
        canvas_.Box(0, static_cast<float>((vecchio - 1) * h + 1),
                    static_cast<float>(immagini_.ImageWidth()), static_cast<float>(vecchio * h - 1),
                    canvas_.BackColor());
    if (!s_.RigaValida(indice))
        return;
    s_.IndiceSelezionato = indice;
    op_.RigaCambiata();
    op_.MostraRiga(indice);

    const int64_t alto = immagini_.ImageHeight();
    const int64_t top = (indice - 1) * h;
    const int64_t y = roundHalfEven(double(h - alto) / 2 + double(top));
    // Only the rows the next erase of this row reaches are painted, so no trace of the marker
    // outlives it, however short the row.
    const int prima = static_cast<int>(std::max<int64_t>(0, top + 1 - y));
    const int ultima = static_cast<int>(std::min<int64_t>(alto - 1, top + h - 1 - y));
    const QImage& intero = immagini_.ListImages(QStringLiteral("IND"));
    if (dipinte_.first >= prima && dipinte_.second <= ultima)
        canvas_.PaintPicture(intero, 1, static_cast<float>(y));
    else if (prima <= ultima)
        canvas_.PaintPicture(Tagliato(intero, prima, ultima), 1, static_cast<float>(y + prima));
    if (op_.PannelloFiloAperto())
        op_.MostraPannelloFilo();
}

const QImage& Selezione::Tagliato(const QImage& intero, int prima, int ultima) {
    auto [it, nuovo] = tagliati_.try_emplace({prima, ultima});
    if (nuovo)
        it->second = intero.copy(0, prima, intero.width(), ultima - prima + 1);
    return it->second;
}

void Selezione::PctDraw_MouseDown(int /*button*/, int shift, float x, float y) {
    if (s_.TrascinaDa != 0)
        return;
    const int32_t r = s_.RigaDiY(y);
    if (r > s_.ConteggioFili) {
        const AzioneAnnullabile passo(op_);
        s_.IndiceSelezionato = s_.ConteggioFili + 1;
        op_.InserisciDopo(true);
        op_.MostraPannelloFilo();
    } else if (s_.InEtichette(x)) {
        s_.TrascinaDa = r;
        s_.TrascinaA = r;
    } else if (shift == 0) {
        Seleziona(r);
    }
}

void Selezione::PctDraw_MouseUp(int button, int /*shift*/, float x, float /*y*/) {
    // The drag state ends here whatever the steps raise.
    struct Fine {
        Stato& s;
        ~Fine() { s.TrascinaDa = s.TrascinaA = s.TrascinaUltimaY = 0; }
    } fine{s_};
    canvas_.unsetCursor();
    ShapeRaggruppa& band = riquadro_;
    // A redraw during the press may have taken the rows away: then the release only ends it.
    const bool righe = s_.RigaValida(s_.TrascinaDa) && s_.RigaValida(s_.TrascinaA);
    if (band.Visible()) {
        struct Nascondi {
            ShapeRaggruppa& b;
            ~Nascondi() { b.SetVisible(false); }
        } nascondi{band};
        if (righe)
            op_.Raggruppa(s_.TrascinaDa, s_.TrascinaA);
    } else if (s_.TrascinaDa != 0 && righe) {
        Seleziona(s_.TrascinaDa);
        if (button == 2 && s_.InEtichette(x))
            op_.MostraPannelloFilo();
    }
}

void Selezione::PctDraw_DblClick() {
    op_.MostraPannelloFilo();
}

} // namespace teliera
