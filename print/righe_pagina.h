#pragma once

#include "pagina_stampa.h"
#include "registro_stampa.h"

#include <teliera/common.h>
#include <teliera/stampa.h>
#include <teliera/surface.h>

#include <QImage>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teliera {

/// Lines of text that go down a surface one at a time, as the summary and the warping sheet
/// print them: a line that would pass a printer's page starts the next page under the header,
/// and a picture box grows to hold them.
class Righe {
public:
    Righe(Surface& dest, float x0, std::string_view articolo, const QImage& logo)
        : d_(dest), x0_(x0), articolo_(articolo), logo_(logo),
          printer_(dynamic_cast<Printer*>(&dest)), box_(dynamic_cast<PictureBox*>(&dest)) {
        SaltaStampa([&] { h_ = d_.TextHeight("|"); });
        y_ = d_.CurrentY();
    }

    float Altezza() const { return h_; }
    float X0() const { return x0_; }

    // The top of a new line, after a page break when the line does not fit.
    float Nuova() {
        if (printer_ && d_.ScaleHeight() < y_ + h_) {
            y_ = NuovaPaginaStampa(*printer_, d_, x0_, articolo_, logo_, h_);
        } else if (box_) {
            const float fondo = d_.ScaleY(y_ + h_, d_.ScaleMode(), box_->ContainerScaleMode());
            if (fondo > box_->Height())
                box_->SetHeight(fondo);
        }
        const float y = y_;
        y_ += h_;
        return y;
    }

    // One line of fields, each left-aligned at its x, or right-aligned on it when negative;
    // returns the line's top.
    float Campi(const std::vector<std::pair<float, std::string>>& campi) {
        const float y = Nuova();
        for (const auto& [x, testo] : campi) {
            float a = x0_ + x;
            if (x < 0)
                SaltaStampa([&] { a = x0_ - x - d_.TextWidth(testo); });
            d_.SetCurrentX(a);
            d_.SetCurrentY(y);
            SaltaStampa([&] { d_.Print(testo); });
        }
        return y;
    }

    // A text of any length: wrapped at the surface's width, a line of the summary per line.
    void Testo(std::string testo) {
        SaltaStampa([&] { SpezzaTesto(d_, testo, x0_, -1); });
        for (std::string_view riga : RigheTesto(testo))
            Campi({{0.f, std::string(riga)}});
    }

    void Fine() {
        d_.SetCurrentX(x0_);
        d_.SetCurrentY(y_);
    }

private:
    Surface& d_;
    float x0_;
    std::string_view articolo_;
    const QImage& logo_;
    Printer* printer_;
    PictureBox* box_;
    float h_ = 0;
    float y_ = 0;
};

/// The widest of `testi` on `d`.
inline float Largo(Surface& d, const std::vector<std::string>& testi) {
    float w = 0;
    for (const std::string& t : testi)
        SaltaStampa([&] { w = Massimo(w, d.TextWidth(t)); });
    return w;
}

/// Where each column of `tabella` (rows of equal length) ends on `d` when the columns stand
/// `spazio` apart, each as wide as its widest text: the first from 0.
inline std::vector<float>
FineColonne(Surface& d, const std::vector<std::vector<std::string>>& tabella, float spazio) {
    std::vector<float> x(tabella.front().size(), 0.f);
    for (std::size_t k = 0; k < x.size(); ++k) {
        std::vector<std::string> colonna;
        for (const auto& r : tabella)
            colonna.push_back(r[k]);
        x[k] = (k == 0 ? 0 : x[k - 1] + spazio) + Largo(d, colonna);
    }
    return x;
}

} // namespace teliera
