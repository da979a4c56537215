#include "comandi_stampa.h"
#include "ingresso.h"
#include "mappa_colori.h"
#include "senza_schermo.h"
#include "uscita_file.h"
#include "valori_opzioni.h"

#include <teliera/dispositivo_file.h>
#include <teliera/filati_nota.h>
#include <teliera/print.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <optional>
#include <vector>

namespace teliera::app {

namespace {

// The optional fields tell an option left out from one given with an empty value. Filati inside
// stampa works the same way: it is empty until a yarn option appears.
struct OpzioniComando {
    std::vector<std::string_view> file;
    std::optional<std::string> uscita;
    std::string articolo;
    std::optional<std::string> logo;
    std::optional<std::string> anteprima;
    OpzioniStampa stampa;
};

OpzioniComando Leggi(Argomenti argomenti) {
    OpzioniComando o;
    bool lunghezza = false;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (a == "-o")
            o.uscita = std::string(opzioni.Valore());
        else if (a == "--articolo")
            o.articolo = std::string(opzioni.Valore());
        else if (a == "--logo")
            o.logo = std::string(opzioni.Valore());
        else if (a == "--anteprima")
            o.anteprima = std::string(opzioni.Valore());
        else if (a == "--colori")
            o.stampa.Colori = LeggiMappa(a, opzioni.Valore());
        else if (a == "--riepilogo")
            o.stampa.Riepilogo = true;
        else if (OpzioneFilato(a)) {
            const std::string_view valore = opzioni.Valore();
            // The yarn table's inputs: the first of them asks for the table.
            if (!o.stampa.Filati)
                o.stampa.Filati.emplace();
            // Later yarn options fill the same data: --lunghezza 10 --fili 200 ends as one set of
            // inputs, not two.
            LeggiOpzioneFilato(a, valore, *o.stampa.Filati);
            lunghezza = lunghezza || a == "--lunghezza";
        } else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (!o.uscita)
        throw ErroreUso("manca -o OUT.pdf");
    // Two outputs on standard output would run a PDF and a PNG together in one stream. The check
    // on -o above must come first, because this one dereferences it.
    if (o.anteprima && *o.anteprima == "-" && *o.uscita == "-")
        throw ErroreUso("solo una tra -o e --anteprima puo' essere \"-\"");
    if (o.stampa.Filati && !o.stampa.Riepilogo)
        throw ErroreUso("--lunghezza, --fili, --sfrido e --titolo valgono solo con --riepilogo");
    // A yarn option such as --sfrido alone creates Filati, so the length has to be tracked apart
    // and asked for here.
    if (o.stampa.Filati && !lunghezza)
        throw ErroreUso("il filato del riepilogo vuole --lunghezza M");
    return o;
}

QImage LeggiLogo(const std::string& percorso) {
    // Read within a bound first: an image reader handed an endless file would never stop.
    const QByteArray byte = QByteArray::fromStdString(LeggiTesto(percorso));
    // The reader keeps a pointer to this buffer, which must therefore outlive it. With no file
    // name to go by, the format is recognised from the bytes.
    QBuffer dati;
    dati.setData(byte);
    QImageReader lettore(&dati);
    QImage logo = lettore.read();
    // A failed read shows only as a null image. It has to become an error here, because further on
    // a null logo means that none was asked for.
    if (logo.isNull())
        throw Errore(percorso + ": " + lettore.errorString().toStdString());
    return logo;
}

// The note's own font on the page: DejaVu Sans is installed with the project, so the printout
// measures the same everywhere.
QFont FontNota() {
    return QFont(QStringLiteral("DejaVu Sans"), 10);
}

// The font is set before anything is drawn, and Fine comes after the last drawing call.
void StampaPdf(QIODevice& uscita, const GruppoPtr& nota, const OpzioniComando& o,
               const QImage& logo) {
    PrinterSurface s(uscita);
    s.SetFont(FontNota());
    StampaIntestazione(s, 0, o.articolo, logo);
    Stampa(s, o.articolo, logo, nota, o.stampa);
    s.Fine();
}

// The width is 190 / 25.4 * 96 = 718.1, cut to 718 pixels. The picture is taken from the surface
// only after the note is drawn.
void StampaAnteprima(QIODevice& uscita, const GruppoPtr& nota, const OpzioniComando& o,
                     const QImage& logo) {
    // As wide as the printable width of an A4 page (190 mm) at 96 dpi.
    ImageSurface s(718, 100);
    s.SetFont(FontNota());
    StampaIntestazione(s, 0, o.articolo, logo);
    Stampa(s, o.articolo, logo, nota, o.stampa);
    ScriviPNG(uscita, s.Immagine());
}

} // namespace

void EseguiStampa(Argomenti argomenti, std::string& uscita) {
    OpzioniComando o = Leggi(argomenti);
    const GruppoPtr nota = LeggiNotaDa(o.file);
    // The note's own yarns and article where the options give none.
    o.stampa.Colori = ColoriConOpzioni(*nota, o.stampa.Colori);
    if (o.stampa.Filati)
        o.stampa.Filati = FabbisognoDellaNota(*nota, *o.stampa.Filati);
    if (o.articolo.empty())
        o.articolo = TestoArticolo(nota->Articolo());

    // Fonts and images need a Gui application; no display is needed.
    const auto applicazione = ApplicazioneSenzaSchermo(false);

    const QImage logo = o.logo ? LeggiLogo(*o.logo) : QImage();
    // The printout and its preview land together: a preview out of size replaces no PDF.
    std::vector<Uscita> uscite{{*o.uscita, [&](QIODevice& d) { StampaPdf(d, nota, o, logo); }}};
    if (o.anteprima)
        uscite.push_back({*o.anteprima, [&](QIODevice& d) { StampaAnteprima(d, nota, o, logo); }});
    ScriviUsciteInsieme(uscite, uscita);
}

} // namespace teliera::app
