// The summary after a printout's rows: what a technician reads before ordering yarn, as lines
// of text in columns, each line free to start a new page.

#include "campione_stampa.h"
#include "pagina_stampa.h"
#include "parole_stampa.h"
#include "registro_stampa.h"

#include <teliera/common.h>
#include <teliera/gruppo.h>
#include <teliera/stampa.h>

#include <charconv>
#include <vector>

namespace teliera {

namespace {

std::string UnDecimale(double v) {
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 1);
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

// The lines of the summary go down the surface one text line at a time; a line that would pass
// a printer's page starts the next page under the header.
class Righe {
public:
    Righe(Surface& dest, float x0, std::string_view articolo, const QImage& logo)
        : d_(dest), x0_(x0), articolo_(articolo), logo_(logo),
          printer_(dynamic_cast<Printer*>(&dest)), box_(dynamic_cast<PictureBox*>(&dest)) {
        SaltaStampa([&] { h_ = d_.TextHeight("|"); });
        y_ = d_.CurrentY();
    }

    float Altezza() const { return h_; }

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

float Largo(Surface& d, const std::vector<std::string>& testi) {
    float w = 0;
    for (const std::string& t : testi)
        SaltaStampa([&] { w = Massimo(w, d.TextWidth(t)); });
    return w;
}

} // namespace

void StampaRiepilogo(Surface& Dest, float x0, std::string_view Articolo, const QImage& Logo,
                     const Gruppo& nota, const OpzioniStampa& opzioni) {
    Righe righe(Dest, x0, Articolo, Logo);
    const float h = righe.Altezza();
    const float spazio = h;
    righe.Nuova();
    righe.Testo(Parola(QT_TRANSLATE_NOOP("Stampa", "Commento:")) + ' ' + nota.Commento());
    righe.Testo(Parola(QT_TRANSLATE_NOOP("Stampa", "Disposizione:")) + ' ' + nota.Disposizione());

    // Threads per colour: a swatch's square, the colour, the count right-aligned.
    righe.Nuova();
    righe.Campi({{0.f, Parola(QT_TRANSLATE_NOOP("Stampa", "Fili per colore"))}});
    const TotaliFili totali = nota.Totali();
    const std::string totale = Parola(QT_TRANSLATE_NOOP("Stampa", "Totale"));
    std::vector<std::string> colori{totale}, fili{std::to_string(totali.Totale)};
    for (const TotaleColore& c : totali.Colori) {
        colori.push_back(c.Colore);
        fili.push_back(std::to_string(c.Fili));
    }
    const float xColore = h;
    const float xFili = xColore + Largo(Dest, colori) + spazio + Largo(Dest, fili);
    for (const TotaleColore& c : totali.Colori) {
        const float y = righe.Campi({{xColore, c.Colore}, {-xFili, std::to_string(c.Fili)}});
        SaltaStampa([&] { StampaCampione(Dest, opzioni.Colori, c.Colore, x0, y, h); });
    }
    righe.Campi({{xColore, totale}, {-xFili, std::to_string(totali.Totale)}});

    if (opzioni.Filati) {
        const FabbisognoFilati f = Fabbisogno(nota, *opzioni.Filati);
        const auto grammi = [](const std::optional<double>& g) {
            return g ? UnDecimale(*g) : std::string("-");
        };
        std::vector<std::vector<std::string>> tabella{
            {Parola(QT_TRANSLATE_NOOP("Stampa", "Colore")),
             Parola(QT_TRANSLATE_NOOP("Stampa", "Fili")),
             Parola(QT_TRANSLATE_NOOP("Stampa", "Metri")),
             Parola(QT_TRANSLATE_NOOP("Stampa", "Grammi"))}};
        for (const FabbisognoColore& c : f.Colori)
            tabella.push_back(
                {c.Colore, std::to_string(c.Fili), UnDecimale(c.Metri), grammi(c.Grammi)});
        tabella.push_back({totale, std::to_string(f.Fili), UnDecimale(f.Metri), grammi(f.Grammi)});
        // Column k ends at x[k]: the colour left-aligned, the figures right-aligned.
        float x[4] = {};
        for (std::size_t k = 0; k < 4; ++k) {
            std::vector<std::string> colonna;
            for (const auto& r : tabella)
                colonna.push_back(r[k]);
            x[k] = (k == 0 ? 0 : x[k - 1] + spazio) + Largo(Dest, colonna);
        }
        righe.Nuova();
        righe.Campi(
            {{0.f, QCoreApplication::translate("Stampa", "Filato per %1 m di ordito, sfrido %2%")
                       .arg(QString::fromStdString(UnDecimale(opzioni.Filati->Lunghezza)),
                            QString::fromStdString(UnDecimale(opzioni.Filati->Sfrido * 100)))
                       .toStdString()}});
        for (const auto& r : tabella)
            righe.Campi({{0.f, r[0]}, {-x[1], r[1]}, {-x[2], r[2]}, {-x[3], r[3]}});
    }
    righe.Fine();
}

} // namespace teliera
