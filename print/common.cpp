/*
 * Prints text on a Surface in a chosen font and shortens lines that are too wide. StampaTesto sets
 * the font, works out the starting point, passes each line through AdattaTesto and returns the
 * rounded final position, while FontRipristinato puts the former font back on leaving. The
 * surface's own CurrentX and CurrentY carry the position from line to line, so the order of the
 * moves matters.
 */
#include <teliera/common.h>
#include <teliera/errore.h>
#include <teliera/numeri.h>
#include <teliera/testo.h>

#include "font_ripristinato.h"
#include "registro_stampa.h"

namespace teliera {

namespace {

constexpr std::string_view Ellissi = "\u2026";

// Bytes of the last code point of a non-empty UTF-8 text.
std::size_t UltimoCarattere(std::string_view s) {
    return s.size() - InizioCarattere(s, s.size() - 1);
}

template <typename Imposta> void ImpostaFont(Surface& Dest, Imposta&& imposta) {
    SaltaStampa([&] {
        QFont f = Dest.Font();
        imposta(f);
        Dest.SetFont(f);
    });
}

} // namespace

QFont CopiaFont(const QFont& f) {
    QFont copia;
    copia.setBold(f.bold());
    copia.setItalic(f.italic());
    copia.setFamily(f.family());
    // QFont keeps its size in points or in pixels and gives -1 for the other, so only the one in
    // use is copied.
    if (f.pointSizeF() > 0)
        copia.setPointSizeF(f.pointSizeF());
    else if (f.pixelSize() > 0)
        copia.setPixelSize(f.pixelSize());
    copia.setStrikeOut(f.strikeOut());
    copia.setUnderline(f.underline());
    // Comes after setBold, which sets the weight to bold or normal; a weight in between would be
    // lost in the other order.
    copia.setWeight(f.weight());
    return copia;
}

std::string AdattaTesto(Surface& Dest, std::string_view Testo, float Larghezza) {
    std::string testo(Testo);
    if (testo.empty())
        return testo;
    try {
        if (Dest.TextWidth(testo) <= Larghezza)
            return testo;
        // Whole code points are dropped, so no UTF-8 sequence is split. With characters and
        // ellipsis 10 wide and Larghezza 40, "abcdef" becomes "abc…". If not even the ellipsis
        // fits, it is returned alone.
        while (!testo.empty() && Dest.TextWidth(testo + std::string(Ellissi)) > Larghezza)
            testo.resize(testo.size() - UltimoCarattere(testo));
    } catch (const std::exception&) {
        // A surface that cannot measure gets the text as it is.
        return std::string(Testo);
    }
    return testo + std::string(Ellissi);
}

Punto StampaTesto(std::string_view Testo, Surface& Dest, float X, float Y, int16_t ACapo,
                  int32_t Allineamento, const FontStampa& font) {
    FontRipristinato ripristino(Dest);
    if (font.FontName)
        ImpostaFont(Dest, [&](QFont& f) { f.setFamily(QString::fromStdString(*font.FontName)); });
    if (font.FontSize)
        ImpostaFont(Dest, [&](QFont& f) { f.setPointSizeF(*font.FontSize); });
    if (font.FontBold)
        ImpostaFont(Dest, [&](QFont& f) { f.setBold(*font.FontBold); });
    if (font.FontItalic)
        ImpostaFont(Dest, [&](QFont& f) { f.setItalic(*font.FontItalic); });
    if (font.FontUnderline)
        ImpostaFont(Dest, [&](QFont& f) { f.setUnderline(*font.FontUnderline); });
    if (font.FontStrikethrough)
        ImpostaFont(Dest, [&](QFont& f) { f.setStrikeOut(*font.FontStrikethrough); });

    if (X == -1)
        X = Dest.CurrentX();
    if (Y == -1)
        Y = Dest.CurrentY();
    // X turns from the right edge or the centre into the left edge: with X 100 and a text 30 wide,
    // 70 or 85.
    if (Allineamento == Destra)
        SaltaStampa([&] { X = X - Dest.TextWidth(Testo); });
    else if (Allineamento == Centrato)
        SaltaStampa([&] { X = X - Dest.TextWidth(Testo) / 2; });
    Dest.SetCurrentX(X);
    Dest.SetCurrentY(Y);
    float h = 0;
    SaltaStampa([&] { h = Dest.TextHeight("|"); });

    const auto righe = RigheTesto(Testo);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        SaltaStampa(
            [&] { Dest.Print(AdattaTesto(Dest, righe[i], Dest.ScaleWidth() - Dest.CurrentX())); });
        if (i + 1 < righe.size()) {
            Dest.SetCurrentY(Dest.CurrentY() + h);
            Dest.SetCurrentX(X);
        }
    }
    // With ACapo 0 the position stays on the last line printed, so more text can follow it.
    Dest.SetCurrentY(Dest.CurrentY() + ACapo * h);
    if (ACapo > 0)
        Dest.SetCurrentX(X);

    Punto p;
    SaltaStampa([&] { p.X = round32(Dest.CurrentX()); });
    SaltaStampa([&] { p.Y = round32(Dest.CurrentY()); });
    return p;
}

} // namespace teliera
