/*
 * Draws the band that heads a page: title at the left, article after it, logo at the right and, on
 * a printer, the page number beside the logo, with a rule underneath. The height of one line at
 * the title's size fixes the band, and the later pieces are centred in it. Each piece takes its
 * place from the one before, so the order of the steps matters.
 */
#include <teliera/common.h>
#include <teliera/intestazione.h>
#include <teliera/numeri.h>

#include "font_ripristinato.h"
#include "parole_stampa.h"

#include <string>

namespace teliera {

namespace {

// Changes a copy of the current font, so the family and style already set carry over to the
// smaller texts.
void ImpostaDimensione(Surface& Dest, double punti) {
    QFont f = Dest.Font();
    f.setPointSizeF(punti);
    Dest.SetFont(f);
}

} // namespace

void StampaIntestazione(Surface& Dest, float x, std::string_view Articolo, const QImage& Logo) {
    FontRipristinato ripristino(Dest);

    QFont f = Dest.Font();
    f.setFamily(QStringLiteral("Verdana"));
    f.setPointSizeF(18);
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(false);
    Dest.SetFont(f);
    const float H = Dest.TextHeight("|");

    Punto P = StampaTesto(Parola(QT_TRANSLATE_NOOP("Stampa", "Scheda articolo")) + ' ', Dest, x, 0,
                          0, Sinistra, {.FontSize = 18});

    ImpostaDimensione(Dest, 14);
    P.Y = round32((H - Dest.TextHeight("|")) / 2);
    P = StampaTesto(Articolo, Dest, static_cast<float>(P.X), static_cast<float>(P.Y), 0, Sinistra,
                    {.FontSize = 14});

    // A logo taller than the band is scaled down to its height, keeping its shape, so that it
    // never crosses the rule.
    float larghezzaLogo =
        Dest.ScaleX(Surface::LarghezzaHimetric(Logo), Unit::Himetric, Dest.ScaleMode());
    float altezzaLogo =
        Dest.ScaleY(Surface::AltezzaHimetric(Logo), Unit::Himetric, Dest.ScaleMode());
    const bool ridotto = altezzaLogo > H && H > 0;
    if (ridotto) {
        // The width is scaled while altezzaLogo still holds the full height: a 120 by 60 logo in a
        // band of 30 becomes 60 by 30.
        larghezzaLogo = larghezzaLogo * H / altezzaLogo;
        altezzaLogo = H;
    }
    // Computed for a null logo too, since the page number is placed from this left edge.
    P.X = round32(Dest.ScaleWidth() - x - larghezzaLogo);
    P.Y = round32((H - altezzaLogo) / 2);
    if (!Logo.isNull()) {
        if (ridotto)
            Dest.PaintPicture(Logo, static_cast<float>(P.X), static_cast<float>(P.Y), larghezzaLogo,
                              altezzaLogo);
        else
            Dest.PaintPicture(Logo, static_cast<float>(P.X), static_cast<float>(P.Y));
    }

    if (auto* printer = dynamic_cast<Printer*>(&Dest)) {
        ImpostaDimensione(Dest, 10);
        const std::string pagina =
            Parola(QT_TRANSLATE_NOOP("Stampa", "Pag.")) + ' ' + std::to_string(printer->Page());
        // Five pixels of the screen, whatever the unit, keep the number clear of the logo.
        const float spazio = 5 * Dest.ScaleX(15, Unit::Twip, Dest.ScaleMode());
        P.X = round32(P.X - Dest.TextWidth(pagina) - spazio);
        P.Y = round32((H - Dest.TextHeight("|")) / 2);
        StampaTesto(pagina, Dest, static_cast<float>(P.X), static_cast<float>(P.Y));
    }

    Dest.Line(x, H, Dest.ScaleWidth() - x, H, 0);
    // NuovaPaginaStampa reads the Y position left from here on as the top of its first row.
    Dest.SetCurrentX(x);
    Dest.SetCurrentY(H);
    Dest.Print("", true);
}

} // namespace teliera
