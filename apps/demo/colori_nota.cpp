#include "colori_nota.h"

#include "colori_lettere.h"
#include "dialogo_filati.h"
#include "dialogo_filati_nota.h"
#include "dialogo_impostazioni.h"
#include "dialogo_orditura.h"
#include "pannello_nota.h"
#include "pannello_tessuto.h"

#include <teliera/filati_nota.h>
#include <teliera/teliera.h>

#include <QAction>
#include <QColor>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>

namespace teliera::demo {

namespace {

const QString ChiaveLettere = QStringLiteral("Lettere");
const QString ChiaveColori = QStringLiteral("ColoriLettere");

// A tool window kept between uses: shown again in front rather than opened twice.
void InPrimoPiano(QWidget* finestra) {
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

} // namespace

ColoriNota::ColoriNota(QMainWindow& finestra, Teliera& teliera, PannelloNota& pannello,
                       Dialoghi& dialoghi, QSettings& impostazioni)
    : finestra_(finestra), teliera_(teliera), pannello_(pannello), dialoghi_(dialoghi),
      impostazioni_(impostazioni) {
    const QStringList lettere = impostazioni_.value(ChiaveLettere).toStringList();
    // A missing or empty saved list falls back to A to Z, so the control is not handed an empty
    // list here.
    teliera_.SetLettere(lettere.isEmpty() ? LetterePredefinite() : lettere);
    colori_ = ColoriDaTesti(impostazioni_.value(ChiaveColori).toStringList());
}

void ColoriNota::SetColori(const MappaColori& colori) {
    colori_ = colori;
    impostazioni_.setValue(ChiaveColori, TestiColori(colori_));
}

void ColoriNota::SetLettere(const QStringList& lettere) {
    teliera_.SetLettere(lettere);
    impostazioni_.setValue(ChiaveLettere, lettere);
}

void ColoriNota::Applica() {
    // Every letter that may be typed shows in its colour: the chosen one, else its standard one.
    QVariantMap mappa;
    // Chosen colours go in even for letters outside the control's list; the next loop's insert
    // replaces the entries of the letters in it.
    for (const auto& [lettera, c] : colori_)
        mappa.insert(QString::fromStdString(lettera), QColor(c.r, c.g, c.b));
    for (const QString& lettera : teliera_.Vista().Lettere())
        mappa.insert(lettera, ColoreLettera(colori_, lettera.toStdString()));
    // The redraw signals Update, but the note itself is as it was.
    const bool modificata = finestra_.isWindowModified();
    teliera_.SetColori(mappa);
    finestra_.setWindowModified(modificata);
    pannello_.SetColori(colori_);
}

MappaColori ColoriNota::InUso() const {
    // The note's own colours win over the workstation's, as on the diagram.
    return ColoriDellaNota(*teliera_.Vista().GruppoNota(), colori_);
}

void ColoriNota::CreaStrumenti(QMenu* strumenti) {
    auto* tessuto = new PannelloTessuto(teliera_, dialoghi_, [this] { return InUso(); });
    auto* dock = new QDockWidget(tr("Tessuto"), &finestra_);
    dock->setObjectName(QStringLiteral("PannelloTessuto"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(tessuto);
    QObject::connect(dock, &QDockWidget::visibilityChanged, tessuto, &PannelloTessuto::SetInVista);
    finestra_.addDockWidget(Qt::RightDockWidgetArea, dock);
    if (auto* nota = finestra_.findChild<QDockWidget*>(QStringLiteral("PannelloNota"))) {
        // A tab behind the side panel: the note's own figures stay the first thing in view.
        finestra_.tabifyDockWidget(nota, dock);
        nota->raise();
    }

    QAction* calcolo = strumenti->addAction(tr("&Calcolo filati..."));
    calcolo->setObjectName(QStringLiteral("CalcoloFilati"));
    QObject::connect(calcolo, &QAction::triggered, &finestra_, [this] {
        if (!filati_)
            filati_ = new DialogoFilati(teliera_, impostazioni_, &finestra_);
        InPrimoPiano(filati_);
    });

    QAction* filatiNota = strumenti->addAction(tr("Filati della &nota..."));
    filatiNota->setObjectName(QStringLiteral("FilatiNota"));
    QObject::connect(filatiNota, &QAction::triggered, &finestra_, [this] {
        // A new dialog has loaded the note already; one still open keeps the rows being typed.
        if (!filatiNota_)
            filatiNota_ = new DialogoFilatiNota(teliera_, &finestra_);
        else if (!filatiNota_->isVisible())
            filatiNota_->Carica();
        InPrimoPiano(filatiNota_);
    });

    QAction* piano = strumenti->addAction(tr("Piano di &orditura..."));
    piano->setObjectName(QStringLiteral("PianoOrditura"));
    QObject::connect(piano, &QAction::triggered, &finestra_, [this] {
        if (!orditura_)
            orditura_ = new DialogoOrditura(
                teliera_, impostazioni_, dialoghi_, [this] { return InUso(); }, &finestra_);
        InPrimoPiano(orditura_);
    });
}

} // namespace teliera::demo
