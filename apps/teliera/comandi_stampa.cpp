#include "comandi_stampa.h"
#include "ingresso.h"
#include "mappa_colori.h"
#include "senza_schermo.h"
#include "valori_opzioni.h"

#include <teliera/print.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace teliera::app {

namespace {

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
    // The yarn table's inputs: the first of them asks for the table.
    const auto filati = [&]() -> DatiFabbisogno& {
        if (!o.stampa.Filati)
            o.stampa.Filati.emplace();
        return *o.stampa.Filati;
    };
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string_view a = argomenti[i];
        const auto valore = [&]() -> std::string {
            if (i + 1 >= argomenti.size())
                throw ErroreUso("manca il valore di " + std::string(a));
            return std::string(argomenti[++i]);
        };
        if (a == "-o")
            o.uscita = valore();
        else if (a == "--articolo")
            o.articolo = valore();
        else if (a == "--logo")
            o.logo = valore();
        else if (a == "--anteprima")
            o.anteprima = valore();
        else if (a == "--colori")
            o.stampa.Colori = LeggiMappa(a, valore(), false);
        else if (a == "--riepilogo")
            o.stampa.Riepilogo = true;
        else if (a == "--lunghezza") {
            filati().Lunghezza = LeggiDecimale(a, valore());
            lunghezza = true;
        } else if (a == "--fili")
            filati().Fili = LeggiIntero(a, valore(), 1, std::numeric_limits<uint64_t>::max());
        else if (a == "--sfrido")
            filati().Sfrido = LeggiDecimale(a, valore()) / 100;
        else if (a == "--titolo")
            filati().Titoli = LeggiTitoliOpzione(a, valore());
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (!o.uscita)
        throw ErroreUso("manca -o OUT.pdf");
    if (o.stampa.Filati && !o.stampa.Riepilogo)
        throw ErroreUso("--lunghezza, --fili, --sfrido e --titolo valgono solo con --riepilogo");
    if (o.stampa.Filati && !lunghezza)
        throw ErroreUso("il filato del riepilogo vuole --lunghezza M");
    return o;
}

QString Qs(const std::string& s) {
    return QString::fromStdString(s);
}

QImage LeggiLogo(const std::string& percorso) {
    QImageReader lettore(Qs(percorso));
    QImage logo = lettore.read();
    if (logo.isNull())
        throw Errore(percorso + ": " + lettore.errorString().toStdString());
    return logo;
}

// The note's own font on the page: DejaVu Sans is installed with the project, so the printout
// measures the same everywhere.
QFont FontNota() {
    return QFont(QStringLiteral("DejaVu Sans"), 10);
}

void StampaPdf(const GruppoPtr& nota, const OpzioniComando& o, const QImage& logo) {
    // Written beside the target and moved there only when complete, so a failed printout
    // leaves no half PDF under the name asked for.
    const QString finale = Qs(*o.uscita);
    const QString parziale = finale + QStringLiteral(".parziale");
    {
        QFile prova(parziale);
        if (!prova.open(QIODevice::WriteOnly))
            throw Errore(*o.uscita + ": " + prova.errorString().toStdString());
    }
    try {
        PrinterSurface s(parziale);
        s.SetFont(FontNota());
        StampaIntestazione(s, 0, o.articolo, logo);
        Stampa(s, o.articolo, logo, nota, o.stampa);
        s.Fine();
    } catch (...) {
        QFile::remove(parziale);
        throw;
    }
    // rename(2) replaces an older file in one step: it is never lost if the move fails.
    if (std::rename(QFile::encodeName(parziale).constData(),
                    QFile::encodeName(finale).constData()) != 0) {
        QFile::remove(parziale);
        throw Errore(*o.uscita + ": impossibile scrivere il file");
    }
}

void StampaAnteprima(const GruppoPtr& nota, const OpzioniComando& o, const QImage& logo) {
    // As wide as the printable width of an A4 page (190 mm) at 96 dpi.
    ImageSurface s(718, 100);
    s.SetFont(FontNota());
    StampaIntestazione(s, 0, o.articolo, logo);
    Stampa(s, o.articolo, logo, nota, o.stampa);
    if (!s.Immagine().save(Qs(*o.anteprima), "PNG"))
        throw Errore(*o.anteprima + ": impossibile scrivere l'anteprima");
}

} // namespace

void EseguiStampa(Argomenti argomenti, std::string&) {
    const OpzioniComando o = Leggi(argomenti);
    const GruppoPtr nota = LeggiNotaDa(o.file);

    // Fonts and images need a Gui application; no display is needed.
    const auto applicazione = ApplicazioneSenzaSchermo(false);

    const QImage logo = o.logo ? LeggiLogo(*o.logo) : QImage();
    StampaPdf(nota, o, logo);
    if (o.anteprima)
        StampaAnteprima(nota, o, logo);
}

} // namespace teliera::app
