// The summary after a printout's rows: what a technician reads before ordering yarn, as lines
// of text in columns, each line free to start a new page.

#include "campione_stampa.h"
#include "parole_stampa.h"
#include "registro_stampa.h"
#include "righe_pagina.h"

#include <teliera/common.h>
#include <teliera/filato.h>
#include <teliera/gruppo.h>
#include <teliera/stampa.h>

#include <QLocale>

#include <charconv>
#include <optional>
#include <vector>

namespace teliera {

namespace {

// One decimal with a point whatever the locale, as std::to_chars ignores it: 12.34 gives "12.3".
// The buffer holds even the largest double, which needs 309 digits before the point; a failed
// conversion gives an empty string.
std::string UnDecimale(double v) {
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 1);
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

// The figures of the summary: plain digits and a decimal point, or as `locale` writes them, with
// thousands grouped and a weight past a kilogram in kilograms.
class Cifre {
public:
    // Grouping is switched on even when the caller's locale omits it, so 12345 reads "12,345" in
    // an English locale. Only the copy held here changes.
    explicit Cifre(const std::optional<QLocale>& locale) : l_(locale) {
        if (l_)
            l_->setNumberOptions(l_->numberOptions() & ~QLocale::OmitGroupSeparator);
    }

    bool Locali() const { return l_.has_value(); }
    std::string Intero(uint64_t n) const {
        return l_ ? l_->toString(static_cast<qulonglong>(n)).toStdString() : std::to_string(n);
    }
    // `decimali` counts only with a locale; without one the figure keeps a single decimal.
    std::string Decimale(double v, int decimali = 1) const {
        return l_ ? l_->toString(v, 'f', decimali).toStdString() : UnDecimale(v);
    }
    // Without a locale the figure carries no unit, because the column heading says grams. With
    // one, 1500 becomes 1.50 kg, while exactly 1000 stays in grams.
    std::string Peso(double grammi) const {
        if (!l_)
            return UnDecimale(grammi);
        return grammi > 1000 ? Decimale(grammi / 1000, 2) + " kg" : Decimale(grammi) + " g";
    }

private:
    std::optional<QLocale> l_;
};

// Builds the whole table as text before printing a line, since the column positions depend on the
// widest cell of each column, heading and total included. Every row must have four cells, as
// FineColonne and the loop at the end index them directly.
void TabellaFilati(Righe& righe, Surface& Dest, const Gruppo& nota, const DatiFabbisogno& dati,
                   const Cifre& cifre) {
    const float spazio = righe.Altezza();
    const FabbisognoFilati f = Fabbisogno(nota, dati);
    // A weight that is absent prints as a dash, so it can't be taken for zero.
    const auto grammi = [&](const std::optional<double>& g) {
        return g ? cifre.Peso(*g) : std::string("-");
    };
    std::vector<std::vector<std::string>> tabella{
        {Parola(QT_TRANSLATE_NOOP("Stampa", "Colore")), Parola(QT_TRANSLATE_NOOP("Stampa", "Fili")),
         Parola(QT_TRANSLATE_NOOP("Stampa", "Metri")),
         cifre.Locali() ? Parola(QT_TRANSLATE_NOOP("Stampa", "Peso"))
                        : Parola(QT_TRANSLATE_NOOP("Stampa", "Grammi"))}};
    for (const FabbisognoColore& c : f.Colori)
        tabella.push_back(
            {c.Colore, cifre.Intero(c.Fili), cifre.Decimale(c.Metri), grammi(c.Grammi)});
    tabella.push_back({Parola(QT_TRANSLATE_NOOP("Stampa", "Totale")), cifre.Intero(f.Fili),
                       cifre.Decimale(f.Metri), grammi(f.Grammi)});
    // Column k ends at x[k]: the colour left-aligned, the figures right-aligned.
    const std::vector<float> x = FineColonne(Dest, tabella, spazio);
    // Leaves an empty line above the title; the returned top is not needed.
    righe.Nuova();
    // Unlike the threads per colour above, of one repeat, this counts the whole warp.
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // Sfrido is a fraction, so 0.05 is shown as 5.0 percent. The two texts number their
    // placeholders differently: %1 is the thread count with a locale, the length without.
    const QString titolo =
        cifre.Locali()
            ? QCoreApplication::translate("Stampa",
                                          "Filato per tutto l'ordito: %1 fili da %2 m, sfrido %3%")
                  .arg(q(cifre.Intero(f.Fili)), q(cifre.Decimale(dati.Lunghezza)),
                       q(cifre.Decimale(dati.Sfrido * 100)))
            : QCoreApplication::translate("Stampa", "Filato per %1 m di ordito, sfrido %2%")
                  .arg(q(UnDecimale(dati.Lunghezza)), q(UnDecimale(dati.Sfrido * 100)));
    righe.Campi({{0.f, titolo.toStdString()}});
    // A negative x makes Campi end the text there: with x0 10, x[1] 100 and a text 30 wide, it
    // starts at 80 and ends at 110.
    for (const auto& r : tabella)
        righe.Campi({{0.f, r[0]}, {-x[1], r[1]}, {-x[2], r[2]}, {-x[3], r[3]}});
}

// The name and count of each letter's yarn, in two columns after the threads, when the note
// has a yarn table.
class Legenda {
public:
    // Measures only the names of yarns whose colours occur in the totals. With x 100, a widest
    // name of 50 and a gap of 10, the counts start at 160. The note is held by reference and must
    // outlive this object.
    Legenda(Surface& Dest, const Gruppo& nota, const TotaliFili& totali, float x, float spazio)
        : nota_(nota), xNome_(x), xTitolo_(x) {
        if (nota.Filati().empty())
            return;
        std::vector<std::string> nomi;
        for (const TotaleColore& c : totali.Colori)
            if (const Filato* f = CercaFilato(nota.Filati(), c.Colore))
                nomi.push_back(f->Nome);
        xTitolo_ = xNome_ + Largo(Dest, nomi) + spazio;
    }

    void Aggiungi(std::vector<std::pair<float, std::string>>& campi,
                  const std::string& lettera) const {
        const Filato* f = CercaFilato(nota_.Filati(), lettera);
        if (!f)
            return;
        // Name and count are added independently, so a yarn without a name still has its count in
        // the second column.
        if (!f->Nome.empty())
            campi.push_back({xNome_, f->Nome});
        if (f->Titolo)
            campi.push_back({xTitolo_, ScriviTitolo(*f->Titolo)});
    }

private:
    const Gruppo& nota_;
    float xNome_, xTitolo_;
};

} // namespace

// Starts from the surface's current Y, which Righe reads when constructed; Stampa sets it just
// below the last row before calling.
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
    const Cifre cifre(opzioni.Locale);
    righe.Campi(
        {{0.f, cifre.Locali() ? Parola(QT_TRANSLATE_NOOP(
                                    "Stampa", "Fili per colore, in una ripetizione della nota"))
                              : Parola(QT_TRANSLATE_NOOP("Stampa", "Fili per colore"))}});
    const TotaliFili totali = nota.Totali();
    const std::string totale = Parola(QT_TRANSLATE_NOOP("Stampa", "Totale"));
    // The total's label and figure are measured with the rest, so the closing row fits the same
    // columns.
    std::vector<std::string> colori{totale}, fili{cifre.Intero(totali.Totale)};
    for (const TotaleColore& c : totali.Colori) {
        colori.push_back(c.Colore);
        fili.push_back(cifre.Intero(c.Fili));
    }
    // Leaves a square one line high at the left margin for the swatch.
    const float xColore = h;
    // The right edge of the counts: with h 10, colours 40 wide and counts 30 wide, it is 10 + 40 +
    // 10 + 30 = 90, and the legend starts at 100.
    const float xFili = xColore + Largo(Dest, colori) + spazio + Largo(Dest, fili);
    const Legenda legenda(Dest, nota, totali, xFili + spazio, spazio);
    for (const TotaleColore& c : totali.Colori) {
        std::vector<std::pair<float, std::string>> campi{{xColore, c.Colore},
                                                         {-xFili, cifre.Intero(c.Fili)}};
        legenda.Aggiungi(campi, c.Colore);
        // The text goes first because Campi may start a new page; the top it returns puts the
        // swatch on the same line. A swatch that fails is skipped and the row stays.
        const float y = righe.Campi(campi);
        SaltaStampa([&] { StampaCampione(Dest, opzioni.Colori, c.Colore, x0, y, h); });
    }
    righe.Campi({{xColore, totale}, {-xFili, cifre.Intero(totali.Totale)}});

    if (opzioni.Filati)
        TabellaFilati(righe, Dest, nota, *opzioni.Filati, cifre);
    // Leaves the position at the left margin below the last line, for whatever is printed next.
    righe.Fine();
}

} // namespace teliera
