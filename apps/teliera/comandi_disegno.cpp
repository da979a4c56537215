#include "comandi_disegno.h"
#include "ingresso.h"
#include "mappa_colori.h"
#include "senza_schermo.h"
#include "uscita_file.h"
#include "valori_opzioni.h"

#include <teliera/control.h>
#include <teliera/dispositivo_file.h>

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

/// The diagram of `nota` drawn whole: the grid reaches across all of it and nothing is cut.
QImage Disegna(const GruppoPtr& nota, const MappaColori& colori) {
    auto ambiente = std::make_shared<Ambiente>();
    // No screen to fill: the canvas takes the diagram's own size.
    ambiente->SetDimensioniSchermo(QSize(1, 1));
    Teliera teliera(nullptr, ambiente);
    if (!colori.empty())
        teliera.SetColori(MappaQt(colori));
    teliera.SetGruppo(nota);
    const VistaTeliera vista = teliera.Vista();
    // The grid is drawn before the diagram's width is known: draw again on a canvas that wide.
    ambiente->SetDimensioniSchermo(QSize(vista.LarghezzaDisegno(), 1));
    teliera.SetGruppo(nota);

    const QSize dimensioni(vista.LarghezzaDisegno(), vista.AltezzaDisegno());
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
    const auto applicazione = ApplicazioneSenzaSchermo(true);

    const QImage immagine = Disegna(nota, colori);
    ScriviUscita(std::string(*uscita), testo, [&](QIODevice& d) { ScriviPNG(d, immagine); });
}

} // namespace teliera::app
