/*
 * Holds what all surfaces share: the text cursor, the splitting into lines, unit conversion and
 * picture sizes. The actual drawing, the line measures and the dpi come from the derived class.
 * Printing and measuring split text with the same RigheTesto, so TextHeight agrees with how far
 * Print moves down when it ends the line.
 */
#include <teliera/surface.h>
#include <teliera/testo.h>

#include <algorithm>

namespace teliera {

namespace {

// Units per inch; the pixel's depends on the device.
double UnitaPerPollice(Unit u, double dpi) {
    switch (u) {
    case Unit::Twip:
        return 1440.0;
    case Unit::Pixel:
        return dpi;
    case Unit::Millimetre:
        return 25.4;
    case Unit::Himetric:
        return 2540.0;
    }
    // Reached only by a value outside the enumeration, which is treated as twips.
    return 1440.0;
}

// A picture that does not say its resolution is taken at the screen's 96 dpi.
double PuntiPerMetro(int dpm) {
    return dpm > 0 ? dpm : 96.0 / 0.0254;
}

} // namespace

float Surface::TextWidth(std::string_view testo) const {
    float larghezza = 0;
    // The widest line decides, not the sum of the lines.
    for (std::string_view riga : RigheTesto(testo))
        larghezza = std::max(larghezza, LarghezzaRiga(riga));
    return larghezza;
}

float Surface::TextHeight(std::string_view testo) const {
    // Even empty text is one line high, because RigheTesto gives at least one line; "a\n" counts
    // as two.
    return AltezzaRiga() * static_cast<float>(RigheTesto(testo).size());
}

float Surface::ScaleX(float valore, Unit da, Unit a) const {
    // Goes by way of inches: 25.4 mm are 1 inch, so 1440 twips. The dpi matters only when one of
    // the units is the pixel.
    return static_cast<float>(valore * UnitaPerPollice(a, DpiX()) / UnitaPerPollice(da, DpiX()));
}

float Surface::ScaleY(float valore, Unit da, Unit a) const {
    return static_cast<float>(valore * UnitaPerPollice(a, DpiY()) / UnitaPerPollice(da, DpiY()));
}

// Lines after the first start at x 0, not below the starting point. With rows 10 high, "ab\ncd"
// printed from (5, 0) puts "ab" at (5, 0) and "cd" at (0, 10); aCapo then leaves the cursor at (0,
// 20), otherwise it stays after "cd".
void Surface::Print(std::string_view testo, bool aCapo) {
    const auto righe = RigheTesto(testo);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (i > 0) {
            currentY_ += AltezzaRiga();
            currentX_ = 0;
        }
        if (!righe[i].empty()) {
            // Measured before drawing, and the cursor moves only after the text is drawn, so a
            // failure in either leaves it at the start of this line.
            const float larghezza = LarghezzaRiga(righe[i]);
            DisegnaTesto(righe[i], currentX_, currentY_);
            currentX_ += larghezza;
        }
    }
    if (aCapo) {
        currentY_ += AltezzaRiga();
        currentX_ = 0;
    }
}

void Surface::PaintPicture(const QImage& picture, float x, float y) {
    if (!picture.isNull())
        DisegnaImmagine(picture, x, y, LarghezzaHimetric(picture), AltezzaHimetric(picture));
}

// The size comes in the surface's unit but DisegnaImmagine expects himetric, hence the conversion;
// x and y pass unchanged.
void Surface::PaintPicture(const QImage& picture, float x, float y, float larghezza,
                           float altezza) {
    if (!picture.isNull())
        DisegnaImmagine(picture, x, y, ScaleX(larghezza, ScaleMode(), Unit::Himetric),
                        ScaleY(altezza, ScaleMode(), Unit::Himetric));
}

float Surface::LarghezzaHimetric(const QImage& picture) {
    if (picture.isNull())
        return 0;
    // A metre is 1e5 himetric: 378 pixels at 3780 per metre are 0.1 m, so 10000.
    return static_cast<float>(picture.width() / PuntiPerMetro(picture.dotsPerMeterX()) * 1e5);
}

float Surface::AltezzaHimetric(const QImage& picture) {
    if (picture.isNull())
        return 0;
    return static_cast<float>(picture.height() / PuntiPerMetro(picture.dotsPerMeterY()) * 1e5);
}

// The lines are views into testo, which must outlive them. CR, LF and CR LF each end one line, so
// "a\r\n\nb" gives "a", an empty line and "b".
std::vector<std::string_view> RigheTesto(std::string_view testo) {
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\r' && testo[i] != '\n')
            continue;
        righe.push_back(testo.substr(inizio, i - inizio));
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
            ++i;
        inizio = i + 1;
    }
    // Added even when empty, so the result has at least one line and a final break yields an empty
    // last one.
    righe.push_back(testo.substr(inizio));
    return righe;
}

} // namespace teliera
