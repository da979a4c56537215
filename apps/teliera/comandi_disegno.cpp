#include "comandi_disegno.h"
#include "ingresso.h"
#include "mappa_colori.h"
#include "senza_schermo.h"
#include "uscita_file.h"
#include "valori_opzioni.h"

#include <teliera/cammino.h>
#include <teliera/control.h>
#include <teliera/dispositivo_file.h>
#include <teliera/filati_nota.h>

#include <QImage>
#include <QPainter>

#include <optional>
#include <vector>

namespace teliera::app {

namespace {

QVariantMap MappaQt(const MappaColori& colori) {
    QVariantMap out;
    for (const auto& [lettera, c] : colori)
        out.insert(QString::fromStdString(lettera), QColor(c.r, c.g, c.b));
    return out;
}

// The tallest PNG that libpng writes, and so reads back, unless told otherwise.
constexpr int64_t AltezzaMassimaDisegno = 1000000;
// As for a fabric: a picture that a viewer still opens.
constexpr int64_t PixelMassimiDisegno = 256ll * 1024 * 1024;

int64_t Righe(const Gruppo& nota) {
    int64_t righe = 0;
    Cammino<> c(nota);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza())
        righe += passo == PassoCammino::Filo;
    return righe;
}

// `misura` says how large the picture would be.
[[noreturn]] void FuoriMisura(int64_t righe, const std::string& misura) {
    throw Errore("il disegno di " + std::to_string(righe) + " righe, " + misura +
                 ", e' troppo grande (al massimo " + std::to_string(AltezzaMassimaDisegno) +
                 " pixel di altezza e " + std::to_string(PixelMassimiDisegno) + " in tutto)");
}

/// The diagram of `nota` drawn whole: the grid reaches across all of it and nothing is cut.
QImage Disegna(const GruppoPtr& nota, const MappaColori& colori) {
    auto ambiente = std::make_shared<Ambiente>();
    // No screen to fill: the canvas takes the diagram's own size.
    ambiente->SetDimensioniSchermo(QSize(1, 1));
    Teliera teliera(nullptr, ambiente);
    if (!colori.empty())
        teliera.SetColori(MappaQt(colori));
    // A row each entry: a picture too tall is refused before the long drawing of it.
    const int64_t righe = Righe(*nota);
    if (const int64_t alto = righe * teliera.Vista().AltezzaRiga(); alto > AltezzaMassimaDisegno)
        FuoriMisura(righe, "alto " + std::to_string(alto) + " pixel");
    teliera.SetGruppo(nota);
    const VistaTeliera vista = teliera.Vista();
    // The grid is drawn before the diagram's width is known: draw again on a canvas that wide.
    ambiente->SetDimensioniSchermo(QSize(vista.LarghezzaDisegno(), 1));
    teliera.SetGruppo(nota);

    const QSize dimensioni(vista.LarghezzaDisegno(), vista.AltezzaDisegno());
    if (dimensioni.height() > AltezzaMassimaDisegno ||
        int64_t(dimensioni.width()) * dimensioni.height() > PixelMassimiDisegno)
        FuoriMisura(righe, std::to_string(dimensioni.width()) + " x " +
                               std::to_string(dimensioni.height()) + " pixel");
    QImage immagine(dimensioni, QImage::Format_RGB32);
    if (immagine.isNull())
        throw Errore("il disegno di " + std::to_string(dimensioni.width()) + " x " +
                     std::to_string(dimensioni.height()) +
                     " pixel e' troppo grande per un'immagine");
    QPainter painter(&immagine);
    vista.Dipingi(painter, QRect(QPoint(0, 0), dimensioni));
    return immagine;
}

} // namespace

void EseguiDisegna(Argomenti argomenti, std::string& testo) {
    std::vector<std::string_view> file;
    std::optional<std::string_view> uscita;
    MappaColori colori;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (a == "--colori") {
            colori = LeggiMappa(a, opzioni.Valore());
        } else if (a != "-o") {
            file.push_back(a);
        } else if (!opzioni.Finiti()) {
            uscita = opzioni.Valore();
        } else {
            throw ErroreUso("-o vuole il nome del file PNG");
        }
    }
    if (!uscita)
        throw ErroreUso("manca -o OUT.png");
    const GruppoPtr nota = LeggiNotaDa(file);
    // The control shows the note's own colours over the host's; here the option stands above
    // the note, so the letters it names take its colours in this copy of the table.
    std::vector<Filato> filati = nota->Filati();
    for (Filato& f : filati)
        if (const auto c = colori.find(f.Lettera); c != colori.end())
            f.Colore = RGBDaColore(c->second);
    nota->SetFilati(std::move(filati));
    const auto applicazione = ApplicazioneSenzaSchermo(true);

    const QImage immagine = Disegna(nota, colori);
    ScriviUscita(std::string(*uscita), testo, [&](QIODevice& d) { ScriviPNG(d, immagine); });
}

} // namespace teliera::app
